/*
 * Loads one language's numbered texts from a file in the table's folder, checks the file against
 * the table delivered as a Qt resource, and uses the delivered texts when the check fails. Entry n
 * is kept at index n-1 of a list sized once to 1200.
 */
#include "text/SprachTabelle.h"

#include "settings/ZeilenPruefung.h"
#include "text/AchtBitText.h"

#include <QFileInfo>

// The delivered tables are resources of this library: started by hand, and
// from outside any namespace, as Qt requires.
static void initSprachResourcen()
{
    Q_INIT_RESOURCE(data);
}

namespace {

// The lines named in a message, at most this many.
constexpr int genannteZeilen = 5;

} // namespace

// All 1200 entries exist from the start and are empty, so text gives the built-in texts until a
// load.
SprachTabelle::SprachTabelle(const QString& ordner)
    : m_ordner(ordner)
    , m_eintraege(anzahlEintraege)
{
}

void SprachTabelle::LadeSprachTabelle(int sprachCode)
{
    m_sprachCode = sprachCode;
    const QString pfad = QDir(m_ordner).filePath(dateiName(sprachCode));
    const QStringList mitgeliefert = geliefert(sprachCode);
    const QStringList fehler = pruefe(pfad, mitgeliefert);
    const QStringList zeilen = fehler.isEmpty() ? AchtBitText::leseZeilen(pfad) : mitgeliefert;
    const bool vorhanden = QFileInfo::exists(pfad);
    for (int i = 0; i < anzahlEintraege; ++i) {
        // Lines of the file fill entries in order. An older file that ends before entry 1200 gets
        // the delivered texts from entry 801 on, but only if the file exists, so a missing file
        // leaves all entries empty.
        if (i < zeilen.size())
            m_eintraege[i] = zeilen[i];
        else if (vorhanden && i >= alteEintraege)
            m_eintraege[i] = mitgeliefert.value(i);
        else
            m_eintraege[i].clear();
    }
    m_meldung.clear();
    if (fehler.isEmpty())
        return;
    QStringList genannt = fehler.mid(0, genannteZeilen);
    if (fehler.size() > genannteZeilen)
        genannt << QStringLiteral("…");
    // The message is read through the entries just filled, which at this point are the delivered
    // table's. Example: seven faulty lines name the first five, then a line with …
    m_meldung = text(792, QStringLiteral("Die Sprachtabelle passt nicht und bleibt, wie sie ist; es gelten die "
                                         "mitgelieferten Texte:"))
        + QLatin1Char('\n') + genannt.join(QLatin1Char('\n'));
}

QStringList SprachTabelle::geliefert(int sprachCode)
{
    initSprachResourcen();
    return AchtBitText::leseZeilen(QStringLiteral(":/data/") + dateiName(sprachCode));
}

QStringList SprachTabelle::pruefe(const QString& pfad, const QStringList& geliefert)
{
    // A line missing or inserted moves every later text next to where it
    // belongs: the delivered text of the neighbouring entry.
    int verschoben = 0;
    int ersteVerschobene = 0;
    // nr is the 1-based line number; lines after entry 1200 are not checked.
    QStringList fehler = pruefeZeilen(pfad, [&](int nr, const QString& zeile) {
        if (nr > anzahlEintraege)
            return QString();
        // A tab is a blank a translator may keep; any other control character is damage.
        if (!istLesbarerText(QString(zeile).remove(QLatin1Char('\t'))))
            return QStringLiteral("einen Text ohne Steuerzeichen (Zeilenende CR LF, 8 Bit oder UTF-8)");
        if (!zeile.isEmpty() && zeile != geliefert.value(nr - 1)
            && (zeile == geliefert.value(nr) || zeile == geliefert.value(nr - 2)) && ++verschoben == 1)
            ersteVerschobene = nr;
        return QString();
    });
    constexpr int verschiebungAb = 3;
    // Fewer than three neighbour matches are accepted; from three on, the file counts as shifted
    // and is named at its first shifted line.
    if (verschoben >= verschiebungAb)
        fehler << QStringLiteral("%1, Zeile %2: erwartet Eintrag %2, gelesen der Text eines Nachbareintrags (eine "
                                 "Zeile fehlt oder ist zu viel)")
                      .arg(QFileInfo(pfad).fileName(), QString::number(ersteVerschobene));
    return fehler;
}

QString SprachTabelle::dateiName(int sprachCode)
{
    switch (sprachCode) {
    case 2:
        return QStringLiteral("SPRACH_TABELLE.FRA");
    case 3:
        return QStringLiteral("SPRACH_TABELLE.ITA");
    default:
        return QStringLiteral("SPRACH_TABELLE.DEU");
    }
}

QString SprachTabelle::eintrag(int nr) const
{
    return nr >= 1 && nr <= anzahlEintraege ? m_eintraege[nr - 1] : QString();
}

void SprachTabelle::setzeEintrag(int nr, const QString& text)
{
    if (nr >= 1 && nr <= anzahlEintraege)
        m_eintraege[nr - 1] = text;
}

QString SprachTabelle::text(int nr, const QString& eingebaut) const
{
    const QString uebersetzt = eintrag(nr);
    return uebersetzt.isEmpty() ? eingebaut : uebersetzt;
}

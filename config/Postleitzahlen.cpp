#include "Postleitzahlen.h"

#include "db/Database.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace Postleitzahlen {

namespace {

constexpr QChar trenner = QLatin1Char(';');
// The widths of the columns of FSPLZ.
constexpr int plzBreite = 10;
constexpr int ortBreite = 40;

const QStringList plzSpalten{QStringLiteral("PLZ"), QStringLiteral("POSTLEITZAHL")};
// Swiss Post's 27-character town name before its 18-character one.
const QStringList ortSpalten{QStringLiteral("Ortschaftsname"), QStringLiteral("ORTBEZ27"), QStringLiteral("ORTBEZ18"),
                             QStringLiteral("Ort")};

// A field as a spreadsheet writes it: without the double quotes around it, a
// doubled one inside standing for one, and trimmed inside them too: the
// database ignores blanks at the end of a key, so "Bern " would be "Bern".
QString feld(const QString& text)
{
    const QString wert = text.trimmed();
    if (wert.size() >= 2 && wert.startsWith(QLatin1Char('"')) && wert.endsWith(QLatin1Char('"')))
        return wert.mid(1, wert.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\"")).trimmed();
    return wert;
}

// The index of the first of the names among the header's columns.
int spalte(const QStringList& kopf, const QStringList& namen, const ImportZeile& zeile)
{
    for (const QString& name : namen)
        for (int i = 0; i < kopf.size(); ++i)
            if (feld(kopf.at(i)).compare(name, Qt::CaseInsensitive) == 0)
                return i;
    zeile.fehler(QStringLiteral("die Kopfzeile hat keine Spalte %1").arg(namen.join(QStringLiteral(" oder "))));
}

bool nurZiffern(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

} // namespace

QList<Eintrag> eintraege(const QStringList& zeilen, const QString& dateiName)
{
    const QStringList kopf = zeilen.value(0).split(trenner);
    const ImportZeile kopfZeile{dateiName, 1};
    const int plzSpalte = spalte(kopf, plzSpalten, kopfZeile);
    const int ortSpalte = spalte(kopf, ortSpalten, kopfZeile);
    QList<Eintrag> ergebnis;
    QSet<std::pair<QString, QString>> gesehen;
    for (int i = 1; i < zeilen.size(); ++i) {
        const ImportZeile zeile{dateiName, i + 1};
        // Swiss Post's lines carry a town's outline and exceed the federation files' line length.
        const QStringList felder = zeilen.at(i).split(trenner);
        if (felder.size() != kopf.size())
            zeile.fehler(QStringLiteral("%1 Felder wie in der Kopfzeile erwartet, %2 gefunden")
                             .arg(kopf.size())
                             .arg(felder.size()));
        zeile.lesbar(felder);
        const Eintrag eintrag{feld(felder.at(plzSpalte)), feld(felder.at(ortSpalte))};
        if (!nurZiffern(eintrag.plz) || eintrag.plz.size() > plzBreite)
            zeile.fehler(QStringLiteral("Feld %1 \"%2\" ist keine Postleitzahl (erwartet bis %3 Ziffern)")
                             .arg(QString::number(plzSpalte + 1), eintrag.plz, QString::number(plzBreite)));
        zeile.pflicht(eintrag.ort, ortSpalte + 1);
        // Swiss towns need nothing beyond ISO 8859-1; another character in an
        // 8-bit file shows another code page (a DOS file's "è" reads as "Š").
        zeile.text(eintrag.ort, {ortSpalte + 1, ortBreite, true});
        if (!gesehen.contains({eintrag.plz, eintrag.ort})) {
            gesehen.insert({eintrag.plz, eintrag.ort});
            ergebnis.append(eintrag);
        }
    }
    return ergebnis;
}

void ersetze(Database& db, const QList<Eintrag>& eintraege)
{
    TransactionScope transaktion(db);
    db.execute(QStringLiteral("DELETE FROM FSPLZ"));
    for (const Eintrag& eintrag : eintraege)
        db.execute(QStringLiteral("INSERT INTO FSPLZ (PLZ, Ort) VALUES (?, ?)"), {eintrag.plz, eintrag.ort});
    transaktion.commit();
}

int lade(Database& db, const QString& pfad)
{
    const QList<Eintrag> liste = eintraege(ImportDatei::lese(pfad, trenner), QFileInfo(pfad).fileName());
    ersetze(db, liste);
    return int(liste.size());
}

} // namespace Postleitzahlen

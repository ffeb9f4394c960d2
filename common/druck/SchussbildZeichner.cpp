/*
 * Draws the single shots of a shooter from the database onto the drawing surface. Each query
 * starts from DruckAbfragen::schussSql for the selection and adds its own condition or ordering.
 * The target pictures first ask whether any shot lies beyond a limit, which decides the enlarged
 * scale, and then draw rings, hits and the table with the geometry from Schussbild. The decimals
 * and the target type come from the competition's entry through stichScheibe.
 */
#include "druck/SchussbildZeichner.h"

#include "druck/Schussbild.h"

#include "db/SqlQuery.h"
#include "zeichnen/Masseinheiten.h"

using namespace Schussbild;

SchussbildZeichner::SchussbildZeichner(Database& datenbank, ZeichenFlaeche& flaeche)
    : m_datenbank(datenbank)
    , m_flaeche(flaeche)
{
}

// Every text of the cards passes through here, with only the alignment set on a default TextArt.
void SchussbildZeichner::text(const QRect& kasten, const QString& text, const Schrift& schrift,
                              Qt::Alignment ausrichtung)
{
    TextArt art;
    art.ausrichtung = ausrichtung;
    m_flaeche.text(kasten, text, schrift, art);
}

void SchussbildZeichner::einzelschuesse(const DruckAbfragen::SchussAuswahl& auswahl, const QPoint& ecke,
                                        const Schrift& schrift)
{
    // Each row takes a 100 by 40 box directly below the previous one, in shot number order. A null
    // value gets an empty text, so later shots keep their places.
    const int dezimalen = DruckAbfragen::stichScheibe(m_datenbank, auswahl.stich).dezimalen;
    SqlQuery abfrage(m_datenbank);
    abfrage.lines() = DruckAbfragen::schussSql(auswahl);
    abfrage.add(QStringLiteral("ORDER BY SchussNr ;"));
    abfrage.open();
    for (int k = 0; abfrage.next(); ++k) {
        const QVariant wert = abfrage.value(QStringLiteral("SchussWert"));
        const QString anzeige = wert.isNull() ? QString() : QString::number(wert.toDouble(), 'f', dezimalen);
        text(QRect(ecke.x(), ecke.y() + 40 * k, 100, 40), anzeige, schrift, Qt::AlignRight);
    }
}

// Returns true when at least one shot row matches the added condition. The callers' conditions
// close the statement with ";".
bool SchussbildZeichner::schussAusserhalb(const DruckAbfragen::SchussAuswahl& auswahl, const QString& bedingung)
{
    SqlQuery abfrage(m_datenbank);
    abfrage.lines() = DruckAbfragen::schussSql(auswahl);
    abfrage.add(bedingung);
    abfrage.open();
    return abfrage.next();
}

// Only shots with an X coordinate are hits. The columns are read by name, and a null in the others
// reads as 0.
QVector<SchussbildZeichner::Schuss> SchussbildZeichner::treffer(const DruckAbfragen::SchussAuswahl& auswahl)
{
    SqlQuery abfrage(m_datenbank);
    abfrage.lines() = DruckAbfragen::schussSql(auswahl);
    abfrage.add(QStringLiteral("AND   X IS NOT NULL "));
    abfrage.add(QStringLiteral("ORDER BY SchussNr ;"));
    abfrage.open();
    QVector<Schuss> schuesse;
    while (abfrage.next())
        schuesse.append({abfrage.value(QStringLiteral("SchussNr")).toInt(),
                         abfrage.value(QStringLiteral("SchussWert")).toDouble(),
                         abfrage.value(QStringLiteral("X")).toDouble(), abfrage.value(QStringLiteral("Y")).toDouble()});
    return schuesse;
}

void SchussbildZeichner::zeichneRinge(int typ, bool vergroessert, double f, const QPoint& mitte)
{
    // Dashed and solid circles go to separate surface calls, in the order ringe gives them:
    // outermost first, the dashed circle last.
    for (const Kreis& ring : ringe(typ, vergroessert, f, mitte)) {
        if (ring.gestrichelt)
            m_flaeche.gestrichelteEllipse(ring.kasten(), ring.dicke);
        else
            m_flaeche.ellipse(ring.kasten(), ring.dicke);
    }
}

// zeilen may have no more entries than the table has rows, and each entry needs three texts. The
// headings cycle "Schuss", "Wert", "Uhr" over every three heading boxes.
void SchussbildZeichner::zeichneTabelle(const SchussTabelle& tabelle, const QVector<QStringList>& zeilen,
                                        Qt::Alignment ausrichtung)
{
    const QStringList kopf{QStringLiteral("Schuss"), QStringLiteral("Wert"), QStringLiteral("Uhr")};
    const Schrift fett = schriftMitHoehe(tabellenSchriftHoehe, true);
    const Schrift normal = schriftMitHoehe(tabellenSchriftHoehe);
    for (int i = 0; i < tabelle.kopf.size(); ++i)
        text(tabelle.kopf.at(i), kopf.at(i % 3), fett, ausrichtung);
    for (int k = 0; k < zeilen.size(); ++k)
        for (int spalte = 0; spalte < 3; ++spalte)
            text(tabelle.zeilen.at(k).at(spalte), zeilen.at(k).at(spalte), normal, ausrichtung);
}

void SchussbildZeichner::schussbild10m(const DruckAbfragen::SchussAuswahl& auswahl, const QPoint& mitte, double f,
                                       const QPoint& tabelle)
{
    const DruckAbfragen::StichScheibe scheibe = DruckAbfragen::stichScheibe(m_datenbank, auswahl.stich);
    // The enlarged scale is used only when no shot has R above the limit: 25 for the pistol
    // target, 7.5 for every other.
    const QString grenze = scheibe.typ == 1 ? QStringLiteral("AND   R > 25 ;") : QStringLiteral("AND   R > 7.5 ;");
    const bool vergroessert = !schussAusserhalb(auswahl, grenze);
    zeichneRinge(scheibe.typ, vergroessert, f, mitte);

    const QVector<Schuss> schuesse = treffer(auswahl);
    const Schrift nummernSchrift = schriftMitHoehe(schussNummerHoehe);
    QVector<QStringList> zeilen;
    // Hits are numbered on from the first shot shown, as the card shows a part of a pass.
    const int erste = schuesse.isEmpty() ? 0 : schuesse.first().nr;
    for (int i = 0; i < schuesse.size(); ++i) {
        const Schuss& s = schuesse.at(i);
        // Numbers count from the first shot's number by position in the list, so gaps in SchussNr
        // do not show. Shots 5, 6 and 8 appear as 5, 6 and 7.
        const QString nummer = QString::number(erste + i);
        // Only air rifle and air pistol targets give a hit circle. Shots on other targets still
        // get a table row.
        if (const auto t = treffer10m(scheibe.typ, vergroessert, f, mitte, s.x, s.y)) {
            m_flaeche.ellipse(t->kreis.kasten(), t->kreis.dicke);
            text(t->nummer, nummer, nummernSchrift, Qt::AlignRight);
        }
        zeilen.append({nummer, QString::number(s.wert, 'f', scheibe.dezimalen), uhrzeit(s.x, s.y, false)});
    }
    zeichneTabelle(tabelle10m(tabelle, zeilen.size()), zeilen, Qt::AlignRight);
}

void SchussbildZeichner::schussbild300m(const DruckAbfragen::SchussAuswahl& auswahl, const QPoint& mitte, double f)
{
    const DruckAbfragen::StichScheibe scheibe = DruckAbfragen::stichScheibe(m_datenbank, auswahl.stich);
    // The 300 m target is enlarged unless some shot has R times 1600 above 240.
    const bool vergroessert = !schussAusserhalb(auswahl, QStringLiteral("AND   ( R * 1600 ) > 240 ;"));
    zeichneRinge(scheibe.typ, vergroessert, f, mitte);

    const QVector<Schuss> schuesse = treffer(auswahl);
    const Schrift nummernSchrift = schriftMitHoehe(schussNummerHoehe);
    QVector<QStringList> zeilen;
    for (int i = 0; i < schuesse.size(); ++i) {
        const Schuss& s = schuesse.at(i);
        // Numbers here start from 1, and values are rounded to whole numbers. The clock text uses
        // the 300 m centre wording, and the table is left aligned.
        const QString nummer = QString::number(i + 1);
        const Treffer t = treffer300m(vergroessert, f, mitte, s.x, s.y);
        m_flaeche.ellipse(t.kreis.kasten(), t.kreis.dicke);
        text(t.nummer, nummer, nummernSchrift, Qt::AlignRight);
        zeilen.append({nummer, QString::number(Masseinheiten::naechste(s.wert)), uhrzeit(s.x, s.y, true)});
    }
    zeichneTabelle(tabelle300m(zeilen.size()), zeilen, Qt::AlignLeft);
}

/*
 * Runs the look-ups of print commands against the event tables, with values written into the
 * statement text by sqlText and sqlNumber. Each look-up opens its own SqlQuery and reads only the
 * rows it needs. passenBlock is plain arithmetic that passenListe uses to choose which of the
 * ordered results to print. schussSql only returns the lines for the caller to extend and run.
 */
#include "druck/DruckAbfragen.h"

#include "druck/Schussbild.h"

#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "zeichnen/Masseinheiten.h"

namespace DruckAbfragen {

QString ersterGruppenName(Database& datenbank, const QString& nr)
{
    SqlQuery abfrage(datenbank);
    abfrage.add(QStringLiteral("SELECT * FROM GruppenSchuetzenDaten "));
    abfrage.add(QStringLiteral("WHERE Nr = ") + sqlText(nr) + QStringLiteral(" ;"));
    abfrage.open();
    // No group row gives the single blank instead of an empty text.
    if (!abfrage.next())
        return QStringLiteral(" ");
    return abfrage.value(QStringLiteral("GruppenNameGS")).toString();
}

int anzahlPassen(Database& datenbank, int stichNr, const QString& nr)
{
    SqlQuery abfrage(datenbank);
    abfrage.add(QStringLiteral("SELECT COUNT(*) AS AnzDop FROM Resultate"));
    abfrage.add(QStringLiteral("WHERE StichNr    = ") + sqlNumber(stichNr) + QStringLiteral(" "));
    abfrage.add(QStringLiteral("AND   SchuetzeNr = ") + sqlText(nr) + QStringLiteral(" ;"));
    abfrage.open();
    // COUNT returns one row; the 0 covers a result with none.
    return abfrage.next() ? abfrage.value(QStringLiteral("AnzDop")).toInt() : 0;
}

PassenBlock passenBlock(int stichNr, int block)
{
    // Example: competition 1, block 2 gives rows 31 to 60. Competition 2, block 3 is out of range
    // and returns the empty {0, -1}.
    const int groesse = stichNr == 1 ? 30 : 24;
    const int bloecke = stichNr == 1 ? 3 : 2;
    if (block < 1 || block > bloecke)
        return {};
    return {(block - 1) * groesse + 1, block * groesse};
}

QString passenListe(Database& datenbank, int stichNr, const QString& nr, int block)
{
    const PassenBlock zeilen = passenBlock(stichNr, block);
    // An empty block returns empty text without running the query.
    if (zeilen.bis < zeilen.von)
        return QString();
    SqlQuery abfrage(datenbank);
    abfrage.add(QStringLiteral("SELECT * FROM Resultate"));
    abfrage.add(QStringLiteral("WHERE StichNr    = ") + sqlNumber(stichNr) + QStringLiteral(" "));
    abfrage.add(QStringLiteral("AND   SchuetzeNr = ") + sqlText(nr) + QStringLiteral(" "));
    abfrage.add(QStringLiteral("ORDER BY Resultat DESC ;"));
    abfrage.open();
    QString text;
    // Rows before von are read and counted but not printed, so a row's number is its rank by
    // result. The loop stops after bis or when rows run out.
    for (int zeile = 1; zeile <= zeilen.bis && abfrage.next(); ++zeile) {
        const QVariant resultat = abfrage.value(QStringLiteral("Resultat"));
        // A pass not yet shot has no result to show.
        if (zeile >= zeilen.von && !resultat.isNull())
            text += QLatin1Char(' ') + QString::number(Masseinheiten::naechste(resultat.toDouble()));
    }
    return text;
}

QStringList schussSql(const SchussAuswahl& a)
{
    // No ";" ends the lines, so a caller can append to them. DoppelNr 1 limits the shots to the
    // first double.
    return {QStringLiteral("SELECT * FROM Einzelschuesse"),
            QStringLiteral("WHERE StichName  =  ") + sqlText(a.stich) + QStringLiteral(" "),
            QStringLiteral("AND   SchuetzeNr =  ") + sqlText(a.schuetze) + QStringLiteral(" "),
            QStringLiteral("AND   DoppelNr   =  1 "),
            QStringLiteral("AND   SchussNr   >= ") + sqlNumber(a.von) + QStringLiteral(" "),
            QStringLiteral("AND   SchussNr   <= ") + sqlNumber(a.bis) + QStringLiteral(" ")};
}

StichScheibe stichScheibe(Database& datenbank, const QString& stich)
{
    SqlQuery abfrage(datenbank);
    abfrage.add(QStringLiteral("SELECT * FROM StichDefinitionen"));
    abfrage.add(QStringLiteral("WHERE StichName  =  ") + sqlText(stich) + QStringLiteral(" ;"));
    abfrage.open();
    StichScheibe scheibe;
    // Without a matching row the defaults stay: type 1, no decimals.
    if (abfrage.next()) {
        scheibe.typ = Schussbild::scheibenTyp(abfrage.value(QStringLiteral("Distanz")).toString());
        scheibe.dezimalen = Schussbild::dezimalen(abfrage.value(QStringLiteral("MaxSchussWert")).toDouble());
    }
    return scheibe;
}

} // namespace DruckAbfragen

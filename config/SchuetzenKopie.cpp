#include "SchuetzenKopie.h"

#include "db/Database.h"
#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"

#include <QStringList>

namespace SchuetzenKopie {

namespace {

QString text(const SqlQuery& zeile, const char* spalte)
{
    return sqlText(zeile.value(QLatin1String(spalte)).toString());
}

// An empty integer column stays empty.
QString zahl(const SqlQuery& zeile, const char* spalte)
{
    const QVariant wert = zeile.value(QLatin1String(spalte));
    return wert.isNull() ? QStringLiteral("NULL") : sqlNumber(wert.toLongLong());
}

// "SET a = x, b = y" over the text columns of the row.
QString setze(const SqlQuery& zeile, std::initializer_list<const char*> spalten)
{
    QStringList teile;
    for (const char* spalte : spalten)
        teile.append(QLatin1String(spalte) + QStringLiteral(" = ") + text(zeile, spalte));
    return QStringLiteral("SET ") + teile.join(QStringLiteral(", ")) + QLatin1Char(' ');
}

bool hatSchuetzen(Database& db)
{
    SqlQuery abfrage(db);
    abfrage.add(QStringLiteral("SELECT FIRST 1 Nr FROM SFSchuetzen ; "));
    abfrage.open();
    return abfrage.next();
}

} // namespace

Anzahlen kopiere(Database& alt, Database& aktuell)
{
    Anzahlen anzahlen;
    QStringList anweisungen;

    SqlQuery vereine(alt);
    vereine.add(QStringLiteral("SELECT * FROM SFVereine "));
    vereine.add(QStringLiteral("WHERE Strasse  <> '' "));
    vereine.add(QStringLiteral("OR    Kurzform <> '' "));
    vereine.add(QStringLiteral("ORDER BY VereinOrt, VereinName ;"));
    vereine.open();
    while (vereine.next()) {
        ++anzahlen.vereine;
        anweisungen.append(QStringLiteral("UPDATE SFVereine ")
                           + setze(vereine, {"ZuHanden", "Strasse", "PLZ", "Ort", "Kurzform", "Mail", "TelP", "TelG",
                                             "Bemerkungen"})
                           + QStringLiteral("WHERE VereinOrt  = ") + text(vereine, "VereinOrt")
                           + QStringLiteral(" AND   VereinName = ") + text(vereine, "VereinName")
                           + QStringLiteral(" ;"));
    }

    anzahlen.eingefuegt = !hatSchuetzen(aktuell);
    SqlQuery schuetzen(alt);
    schuetzen.add(QStringLiteral("SELECT * FROM SFSchuetzen "));
    schuetzen.add(QStringLiteral("WHERE Strasse <> '' "));
    schuetzen.add(QStringLiteral("ORDER BY LizenzNr ;"));
    schuetzen.open();
    while (schuetzen.next()) {
        ++anzahlen.schuetzen;
        if (!anzahlen.eingefuegt) {
            anweisungen.append(QStringLiteral("UPDATE SFSchuetzen ")
                               + setze(schuetzen, {"Strasse", "PLZ", "Ort", "Mail", "Tel"})
                               + QStringLiteral("WHERE LizenzNr  = ") + text(schuetzen, "LizenzNr")
                               + QStringLiteral(" ;"));
            continue;
        }
        const QStringList werte{
            text(schuetzen, "Nr"),         text(schuetzen, "LizenzNr"),   text(schuetzen, "Name"),
            text(schuetzen, "Vorname"),    zahl(schuetzen, "Jahrgang"),   zahl(schuetzen, "Altersrang"),
            text(schuetzen, "Alterskat"),  text(schuetzen, "GebDat"),     zahl(schuetzen, "Dame"),
            text(schuetzen, "VereinOrt"),  text(schuetzen, "VereinName"), text(schuetzen, "SDatum"),
            text(schuetzen, "Strasse"),    text(schuetzen, "PLZ"),        text(schuetzen, "Ort"),
            text(schuetzen, "Tel"),        text(schuetzen, "Mail"),       text(schuetzen, "Bemerkungen"),
            text(schuetzen, "Land"),       text(schuetzen, "MatrikelNr"), text(schuetzen, "Grad"),
            text(schuetzen, "Einteilung")};
        anweisungen.append(QStringLiteral("INSERT INTO SFSchuetzen "
                                          "(Nr, LizenzNr, Name, Vorname, Jahrgang, Altersrang, Alterskat, "
                                          "GebDat, Dame, VereinOrt, VereinName, SDatum, "
                                          "Strasse, PLZ, Ort, Tel, Mail, Bemerkungen, Land, "
                                          "MatrikelNr, Grad, Einteilung) VALUES (")
                           + werte.join(QStringLiteral(", ")) + QStringLiteral(") ;"));
    }
    if (!anweisungen.isEmpty())
        aktuell.executeAll(anweisungen);
    return anzahlen;
}

QString meldung(const Anzahlen& anzahlen)
{
    return QStringLiteral("%1 Vereins-Adressen und %2 Schützen-Adressen übertragen%3")
        .arg(anzahlen.vereine)
        .arg(anzahlen.schuetzen)
        .arg(anzahlen.eingefuegt ? QStringLiteral(" (Schützen neu eingefügt)") : QString());
}

} // namespace SchuetzenKopie

/*
 * Builds the semicolon-separated header and data lines of the mandatory-programme / field-shooting
 * import file from a shooter's results.
 */
#include "regeln/OpFsExport.h"

#include "regeln/Kranz.h"

#include <QStringList>

QString OpFsKopfzeile()
{
    return QStringLiteral("Nr.;Adressnummer;Name;Vorname;Wohnort;Jahrgang;Resultat Obligatorisch;1. Wdh.;"
                          "2. Wdh.;Verblieben;Resultat Feldschiessen;Stgw 57 / 90;Karabiner");
}

QString OpFsZeile(int laufNr, const OpFsSchuetze& s)
{
    const QString eins = QStringLiteral("1");
    const bool op = s.resultat1 > 0;
    const int op1 = GerundetesResultat(s.resultat1);
    // The first competition's weapon decides, and the second's only when the first is empty. "Kar"
    // and "MQ" mark the carbine column; anything else, empty included, marks the other column.
    const QString waffe = s.waffe1.isEmpty() ? s.waffe2 : s.waffe1;
    const bool karabiner = waffe == QLatin1String("Kar") || waffe == QLatin1String("MQ");
    // Example: 41.4 rounds to 41 and counts as remaining, as do more than three zeros, but only
    // when the classification is not empty.
    const bool verblieben = op && !s.einteilung.isEmpty() && (op1 <= 41 || s.nuller1 > 3);
    const QStringList felder = {
        QString::number(laufNr),
        s.matrikelNr.isEmpty() ? s.lizenzNr : s.matrikelNr,
        s.name,
        s.vorname,
        s.ort,
        s.jahrgang,
        op ? QString::number(op1) : QString(),
        op && s.wiederholungen1 > 0 ? eins : QString(),
        op && s.wiederholungen1 > 1 ? eins : QString(),
        verblieben ? eins : QString(),
        s.resultat2 > 0 ? QString::number(GerundetesResultat(s.resultat2)) : QString(),
        karabiner ? QString() : eins,
        karabiner ? eins : QString(),
    };
    return felder.join(QLatin1Char(';'));
}

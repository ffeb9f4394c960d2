// The mandatory-programme / field-shooting results of the club in the fields
// as the federation's import file VVA_OP_FS.CSV.
#include "vereine/TSFVereine.h"

#include "registrierung/TSFSchuetzen.h"

#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "regeln/OpFsExport.h"
#include "text/AchtBitText.h"
#include "ui/Dialoge.h"

#include <QDir>
#include <QSaveFile>

// Builds the whole file in memory: the header, then one line per shooter, each ending in CRLF. The
// file is written only after the last line.
void TSFVereine::ButtonOPCSVClick()
{
    fuehreAus([this] {
        // Only shooters of the club in the fields with a positive result in either of the two
        // columns are exported, sorted by name and then first name.
        SqlQuery query(m_schuetzen.datenbank());
        query.add(QStringLiteral("SELECT * FROM Standblatt WHERE VereinName = ") + sqlText(text("VereinName"))
                  + QStringLiteral(" AND VereinOrt = ") + sqlText(text("VereinOrt"))
                  + QStringLiteral(" AND ( Resultat1 > 0 OR Resultat2 > 0 ) ORDER BY Name, Vorname ;"));
        query.open();
        QString inhalt = OpFsKopfzeile() + QStringLiteral("\r\n");
        // Counts the lines and numbers them: the first shooter gets 1, the second 2.
        int laufNr = 0;
        auto t = [&](const char* spalte) { return query.value(QString::fromLatin1(spalte)).toString(); };
        while (query.next()) {
            OpFsSchuetze s;
            s.matrikelNr = t("MatrikelNr");
            s.lizenzNr = t("LizenzNr");
            s.name = t("Name");
            s.vorname = t("Vorname");
            s.ort = t("Ort");
            s.jahrgang = t("Jahrgang");
            s.einteilung = t("Einteilung");
            s.resultat1 = query.value(QStringLiteral("Resultat1")).toDouble();
            s.wiederholungen1 = query.value(QStringLiteral("Wiederholungen1")).toInt();
            s.nuller1 = query.value(QStringLiteral("Nuller1")).toInt();
            s.waffe1 = t("Waffe1");
            s.resultat2 = query.value(QStringLiteral("Resultat2")).toDouble();
            s.waffe2 = t("Waffe2");
            inhalt += OpFsZeile(++laufNr, s) + QStringLiteral("\r\n");
        }
        // With no lines, only the message is shown; no file is written and any earlier file stays
        // as it was.
        if (laufNr == 0) {
            Dialoge::aktuell().fehler(QStringLiteral("Kein Verein ausgewählt oder es hat keine OP/FS-Resultate"));
            return;
        }
        // The name is fixed, so each export replaces the previous one in the working folder.
        const QString pfad = QDir(m_schuetzen.arbeitsOrdner()).filePath(QStringLiteral("VVA_OP_FS.CSV"));
        // Written completely or not at all: a half file would be imported as it stands.
        QSaveFile datei(pfad);
        // Each step runs only if the one before succeeded: write after open, commit after write.
        // errorString reports the step that failed. The text is encoded with AchtBitText::kodiere.
        if (!datei.open(QIODevice::WriteOnly) || datei.write(AchtBitText::kodiere(inhalt)) < 0 || !datei.commit())
            Dialoge::aktuell().fehler(QStringLiteral("Die Datei %1 kann nicht geschrieben werden: %2")
                                          .arg(QDir::toNativeSeparators(pfad), datei.errorString()));
    });
}

// The club ranking, the individual ranking per club and the press ranking
// of the chosen competition.
#include "vereine/TSFVereine.h"

#include "registrierung/TSFSchuetzen.h"

#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "liste/TSFList.h"
#include "regeln/PresseRangliste.h"
#include "text/AchtBitText.h"
#include "ui/Dialoge.h"

#include <QComboBox>
#include <QDir>
#include <QSaveFile>

void TSFVereine::ButtonVereinsRanglisteClick()
{
    const QString c = m_stiche->currentText();
    // This is checked before any database access, so the message comes even without a connection.
    if (c.isEmpty()) {
        Dialoge::aktuell().fehler(QStringLiteral("Bitte geben Sie den Stich an"));
        return;
    }
    fuehreAus([&] {
        // LerneSpalten runs first because the Stammsektion filter below depends on
        // m_hatStammsektion.
        LerneSpalten();
        // A competition missing from StichDefinitionen is listed under slot 1.
        int stichNr = 1;
        SqlQuery definition(m_schuetzen.datenbank());
        definition.add(QStringLiteral("SELECT * FROM StichDefinitionen WHERE StichName = ") + sqlText(c)
                       + QStringLiteral(" ;"));
        definition.open();
        if (definition.next())
            stichNr = definition.value(QStringLiteral("StichNr")).toInt();

        TSFList& l = liste();
        SqlQuery& daten = l.UniQuerySF2();
        daten.clear();
        // The statement has no closing ";" so that the Stammsektion condition can still be
        // appended.
        daten.add(QStringLiteral("SELECT * FROM SFVereinsWettkampf WHERE Teilnehmer > 0 AND StichName = ") + sqlText(c));
        const AllgEinstellungen& o = m_schuetzen.optionen();
        // The filter applies only when the column exists and the option is set. For example,
        // ranglisteStammsektionen true gives `Stammsektion = 1` and the subtitle "
        // Stammsektionen".
        if (m_hatStammsektion && o.ranglisteNurEineSektionsArt) {
            daten.add(QStringLiteral(" AND Stammsektion = ") + sqlNumber(o.ranglisteStammsektionen ? 1 : 0));
            l.ZusatzText = o.ranglisteStammsektionen ? QStringLiteral("  Stammsektionen")
                                                     : QStringLiteral("  Gastsektionen");
        } else {
            l.ZusatzText = QStringLiteral(" ");
        }
        // Format 1 and the subtitle are set on the list before ListeAnzeigen reads them.
        l.ListenFormatNr = 1;
        l.ListeAnzeigen(QStringLiteral("Vereine"), QString(), c, stichNr, false, 0, QStringLiteral("Vereinsrangliste"));
    });
}

// Prints one individual ranking for each club that has participants in the chosen competition.
void TSFVereine::ButtonRanglisteProVereinClick()
{
    fuehreAus([this] {
        const std::optional<Stich> stich = gewaehlterStich();
        // The slot number is pasted into Standblatt column names, so only 1 to 5 are accepted.
        // Slot 3, for example, uses Resultat3 and StichName3.
        if (!stich || stich->nr < 1 || stich->nr > 5)
            return;
        const QString n = QString::number(stich->nr);
        // In ISSF mode every slot uses one format. Otherwise the format name carries the slot, for
        // example "Rangliste Verein Stich 3".
        const QString format = m_schuetzen.optionen().issfModus ? QStringLiteral("Rangliste Wettkampf Verein")
                                                                : QStringLiteral("Rangliste Verein Stich ") + n;
        SqlQuery vereine(m_schuetzen.datenbank());
        vereine.add(QStringLiteral("SELECT * FROM SFVereinsWettkampf WHERE Teilnehmer > 0 AND StichName = ")
                    + sqlText(stich->name) + QStringLiteral(" ORDER BY VereinOrt, VereinName ;"));
        vereine.open();
        TSFList& l = liste();
        // For each club, the list's shared query is cleared and refilled, and the list is printed
        // only when DatenSortiertHolen returns true.
        while (vereine.next()) {
            SqlQuery& daten = l.UniQuerySF2();
            daten.clear();
            daten.add(QStringLiteral("SELECT * FROM Standblatt WHERE Resultat") + n
                      + QStringLiteral(" > 0 AND StichName") + n + QStringLiteral(" = ") + sqlText(stich->name)
                      + QStringLiteral(" AND VereinOrt = ")
                      + sqlText(vereine.value(QStringLiteral("VereinOrt")).toString())
                      + QStringLiteral(" AND VereinName = ")
                      + sqlText(vereine.value(QStringLiteral("VereinName")).toString()));
            if (l.DatenSortiertHolen(QStringLiteral("Schuetzen"), format, false))
                l.ListeDrucken(QStringLiteral("Schuetzen"), QString(), 999, format);
        }
    });
}

// Writes the press ranking of the chosen slot as a text file rather than printing it.
void TSFVereine::ButtonPresseranglisteClick()
{
    fuehreAus([this] {
        const std::optional<Stich> stich = gewaehlterStich();
        if (!stich || stich->nr < 1 || stich->nr > 5)
            return;
        const QString n = QString::number(stich->nr);
        SqlQuery query(m_schuetzen.datenbank());
        // The result column is selected first, so value(0) below reads it by position whatever the
        // slot is.
        query.add(QStringLiteral("SELECT Resultat") + n
                  + QStringLiteral(", Name, Vorname, Kurzform, Standblatt.VereinOrt AS SFVerOrt, Standblatt.VereinName "
                                   "AS SFVerName, SFVereine.VereinOrt AS VVerOrt, SFVereine.VereinName AS VVerName "
                                   "FROM Standblatt, SFVereine WHERE Resultat")
                  + n + QStringLiteral(" > 0 AND StichName") + n + QStringLiteral(" = ") + sqlText(stich->name)
                  + QStringLiteral(" AND Standblatt.VereinOrt = SFVereine.VereinOrt AND Standblatt.VereinName = "
                                   "SFVereine.VereinName ORDER BY Resultat")
                  + n + QStringLiteral(" DESC, Standblatt.VereinOrt, Name ;"));
        query.open();
        QList<PresseEintrag> eintraege;
        while (query.next()) {
            // The club's short form is used when it is set; an empty one falls back to the club
            // name from Standblatt.
            const QString kurz = query.value(QStringLiteral("Kurzform")).toString();
            eintraege.append({query.value(0).toDouble(), query.value(QStringLiteral("Vorname")).toString(),
                              query.value(QStringLiteral("Name")).toString(),
                              query.value(QStringLiteral("SFVerOrt")).toString(),
                              kurz.isEmpty() ? query.value(QStringLiteral("SFVerName")).toString() : kurz});
        }
        // No file is written, and no message is shown, when nobody has a result.
        if (eintraege.isEmpty())
            return;
        // One file per slot, for example Presserangliste2.TXT in the working folder, replacing any
        // earlier one.
        const QString pfad =
            QDir(m_schuetzen.arbeitsOrdner()).filePath(QStringLiteral("Presserangliste") + n + QStringLiteral(".TXT"));
        QSaveFile datei(pfad);
        if (!datei.open(QIODevice::WriteOnly)
            || datei.write(AchtBitText::kodiere(PresseRanglisteText(stich->name, eintraege))) < 0 || !datei.commit()) {
            Dialoge::aktuell().fehler(QStringLiteral("Die Datei %1 kann nicht geschrieben werden: %2")
                                          .arg(QDir::toNativeSeparators(pfad), datei.errorString()));
        }
    });
}

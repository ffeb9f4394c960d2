// Participation and award statistics, drawn straight onto the printer: per
// competition (optionally for one registration day) and over all competitions.
#include "vereine/TSFVereine.h"

#include "vereine/StatistikSeite.h"
#include "registrierung/TSFSchuetzen.h"

#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "regeln/Statistik.h"
#include "text/Konverter.h"
#include "ui/DruckZiel.h"
#include "zeichnen/PapierFlaeche.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLineEdit>

// Builds one or two StatistikRaster from Standblatt for the selected competition, optionally for
// one SDatum, and prints them. The first page carries the fees; the second counts the doubles.
void TSFVereine::DruckeStatistik(const QString& datumSortierbar, const QString& titel)
{
    fuehreAus([&] {
        const std::optional<Stich> stich = gewaehlterStich();
        if (!stich || stich->nr < 1 || stich->nr > 5)
            return;
        const QString n = QString::number(stich->nr);
        // The second document reads the table Standblatt followed by the number, e.g. Standblatt3
        // for competition 3. It is read only when maxAnzahlDoppel is at least 2 and issfModus is
        // off.
        const int dokumente = stich->maxAnzahlDoppel >= 2 && !m_schuetzen.optionen().issfModus ? 2 : 1;
        QList<StatistikRaster> raster;
        for (int dokument = 1; dokument <= dokumente; ++dokument) {
            SqlQuery query(m_schuetzen.datenbank());
            QString sql = QStringLiteral("SELECT * FROM Standblatt") + (dokument == 2 ? n : QString())
                + QStringLiteral(" WHERE Resultat") + n + QStringLiteral(" > 0 AND StichName") + n
                + QStringLiteral(" = ") + sqlText(stich->name);
            // An empty datumSortierbar leaves out the day filter, so all days are counted.
            if (!datumSortierbar.isEmpty())
                sql += QStringLiteral(" AND SDatum = ") + sqlText(datumSortierbar);
            query.add(sql + QStringLiteral(" ORDER BY Waffe") + n + QStringLiteral(", Alterskat ;"));
            query.open();
            StatistikRaster r;
            while (query.next()) {
                // A null payout is counted as 0.0.
                const QVariant auszahlung = query.value(QStringLiteral("Auszahlung") + n);
                r.zaehle(query.value(QStringLiteral("Waffe") + n).toString(),
                         query.value(QStringLiteral("Alterskat")).toString(),
                         query.value(QStringLiteral("AuszArt") + n).toString(),
                         auszahlung.isNull() ? 0.0 : auszahlung.toDouble());
            }
            r.berechneQuoten();
            // An empty raster stops the loop. If the first one is empty, nothing is printed; if
            // only the second is empty, one page is printed.
            if (r.leer())
                break;
            raster << r;
        }
        if (raster.isEmpty())
            return;
        const DruckZiel ziel(m_schuetzen.drucker(), QStringLiteral("Statistik als PDF-Datei speichern"),
                             QDir(m_schuetzen.arbeitsOrdner()).filePath(QStringLiteral("Statistik.pdf")));
        // When the target is not ready, nothing is drawn.
        if (!ziel.bereit())
            return;
        PapierFlaeche papier(m_schuetzen.drucker());
        if (!papier.beginne(QStringLiteral("Statistik")))
            return;
        // The fees come from the first raster only. The second page gets nullptr and shows none.
        const double gebuehren =
            raster.first().doppelgelder(stich->doppelGeld, stich->doppelGeldOhneMun, stich->reduktionJunioren);
        // With no title given, the head reads "Statistik  " followed by the competition name.
        const QString kopf = titel.isEmpty() ? QStringLiteral("Statistik  ") + stich->name : titel;
        ZeichneStatistikSeite(papier, raster.first(), kopf,
                         QStringLiteral("Waffen, Teilnehmer, Alterskategorien / Armes, Participants, Catégories"),
                         &gebuehren);
        if (raster.size() > 1) {
            papier.neueSeite();
            ZeichneStatistikSeite(
                papier, raster.at(1), kopf,
                QStringLiteral("Waffen, ANZAHL DOPPEL, Alterskategorien / Armes, Nombre de rachats, Catégories"),
                nullptr);
        }
        papier.beende();
    });
}

void TSFVereine::ButtonStatistikClick()
{
    DruckeStatistik(QString(), QString());
}

void TSFVereine::ButtonStatistikDatumClick()
{
    // Text that does not parse as dd.MM.yyyy, including an empty field, falls back to today. The
    // date used is written back into the field.
    QLineEdit* datumFeld = feld("StatistikDatum");
    QDate datum = QDate::fromString(datumFeld->text().trimmed(), QStringLiteral("dd.MM.yyyy"));
    if (!datum.isValid())
        datum = QDate::currentDate();
    const QString anzeige = datum.toString(QStringLiteral("dd.MM.yyyy"));
    datumFeld->setText(anzeige);
    // Without a competition the message comes from the run itself.
    DruckeStatistik(DatumSortierbar(anzeige),
                    QStringLiteral("Statistik vom ") + anzeige + QStringLiteral("  ") + m_stiche->currentText());
}

// Counts each shooter once who has a positive result in any of the five competitions. Awards are
// not counted.
void TSFVereine::ButtonGesamtStatistikClick()
{
    fuehreAus([this] {
        SqlQuery query(m_schuetzen.datenbank());
        query.add(QStringLiteral("SELECT * FROM Standblatt WHERE Resultat1 > 0 OR Resultat2 > 0 OR Resultat3 > 0 OR "
                                 "Resultat4 > 0 OR Resultat5 > 0 ORDER BY Waffe1, Waffe2, Waffe3, Waffe4, Waffe5, "
                                 "Alterskat ;"));
        query.open();
        StatistikRaster r;
        while (query.next()) {
            QString waffe;
            // The weapon is the first non-null of Waffe1 to Waffe5. If all five are null, it stays
            // empty.
            for (int n = 1; n <= 5; ++n) {
                const QVariant w = query.value(QStringLiteral("Waffe%1").arg(n));
                if (!w.isNull()) {
                    waffe = w.toString();
                    break;
                }
            }
            r.zaehle(waffe, query.value(QStringLiteral("Alterskat")).toString());
        }
        if (r.leer())
            return;
        const DruckZiel ziel(m_schuetzen.drucker(), QStringLiteral("Statistik als PDF-Datei speichern"),
                             QDir(m_schuetzen.arbeitsOrdner()).filePath(QStringLiteral("Gesamt-Statistik.pdf")));
        if (!ziel.bereit())
            return;
        PapierFlaeche papier(m_schuetzen.drucker());
        if (!papier.beginne(QStringLiteral("Gesamt-Statistik")))
            return;
        // nullptr: the overall page shows no fees.
        ZeichneStatistikSeite(papier, r, QStringLiteral("Gesamt-Statistik"),
                         QStringLiteral("Waffen, Teilnehmer, Alterskategorien / Armes, Participants, Catégories"),
                         nullptr);
        papier.beende();
    });
}

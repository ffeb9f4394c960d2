/*
 * Manages the clubs' access codes for the registration portal. The window lists every club with
 * the date its code was issued and the code's state, and has buttons that issue or revoke codes
 * for the selected clubs. It also holds the deadline and the portal address, which are stored
 * through PortalEinstellungen. lade fills the list and the settings from the database when the
 * window is shown by the program, and again after every issue or revoke. Issuing asks for a PDF
 * file; druckeBriefe then issues the codes and draws the letters inside one transaction, which is
 * committed only when the PDF was drawn without messages.
 */
#include "TFestPortal.h"

#include "Steuerelemente.h"
#include "ZugangsBriefe.h"

#include "anmeldung/PortalEinstellungen.h"
#include "anmeldung/PortalZugang.h"
#include "db/DatabaseError.h"
#include "db/SqlQuery.h"
#include "regeln/SchuetzenLink.h"
#include "settings/AllgEinstellungen.h"
#include "text/SprachTabelle.h"
#include "ui/Dialoge.h"
#include "ui/RollMaske.h"
#include "ui/SprachAnwendung.h"
#include "zeichnen/PapierFlaeche.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>

namespace {

// Column order of the list. It must match the header labels and the order of the werte list in
// lade.
enum Spalte { SpalteOrt, SpalteName, SpalteAusgestellt, SpalteZustand };

// Used as the window title until a language is applied, and as the fallback when the language
// table has no entry for the title.
const QString eingebauterTitel = QStringLiteral("Online-Anmeldung der Vereine / Inscription en ligne des sociétés");

} // namespace

TFestPortal::TFestPortal(const QString& datenbankName, const QString& arbeitsOrdner, QWidget* hauptfenster)
    : QWidget(hauptfenster, Qt::Window)
    , m_datenbank(datenbankName)
    , m_arbeitsOrdner(arbeitsOrdner)
    , m_texte{QStringLiteral("gültig"),
              QStringLiteral("widerrufen"),
              QStringLiteral("kein Code"),
              QStringLiteral("%1 der gewählten Vereine haben schon einen Code; er gilt danach nicht mehr. "
                             "Neue Codes ausstellen?"),
              QStringLiteral("Bitte zuerst einen oder mehrere Vereine in der Liste wählen."),
              QStringLiteral("Bitte zuerst die Adresse des Portals angeben und speichern (beginnt mit http:// oder "
                             "https://): sie steht in jedem Brief."),
              QStringLiteral("%1 Briefe gespeichert in %2"),
              QStringLiteral("Die Codes der %1 gewählten Vereine widerrufen? Sie können sich danach nicht mehr "
                             "anmelden, bis sie einen neuen Code erhalten."),
              QStringLiteral("Online-Anmeldung"),
              QStringLiteral("Melden Sie die Schützen Ihres Vereins, ihre Stiche und Doppel, Ihre Gruppen und "
                             "Ihre Schiesszeiten online an: unter der Adresse unten, mit diesem Code, oder mit "
                             "dem QR-Code. Bis zum Anmeldeschluss können Sie alles ändern."),
              QStringLiteral("Ihr Zugangscode:"),
              QStringLiteral("Anmeldeschluss"),
              QStringLiteral("Zugangsbriefe als PDF-Datei speichern")}
{
    setObjectName(QStringLiteral("TFestPortal"));
    setWindowTitle(eingebauterTitel);
    auto* inhalt = new QWidget;
    auto* raster = new QGridLayout(inhalt);

    m_vereine = neu<QTableWidget>(inhalt, "GridVereine");
    m_vereine->setColumnCount(4);
    m_vereine->setHorizontalHeaderLabels({QStringLiteral("Vereinsort"), QStringLiteral("Verein"),
                                          QStringLiteral("Code ausgestellt"), QStringLiteral("Zustand")});
    // Whole rows are selected, and several at once, because issuing and revoking act on the set of
    // selected clubs. The cells only display data and cannot be edited.
    m_vereine->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_vereine->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_vereine->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_vereine->verticalHeader()->hide();
    m_vereine->verticalHeader()->setDefaultSectionSize(m_vereine->fontMetrics().height() + 6);
    m_vereine->horizontalHeader()->setStretchLastSection(true);
    m_vereine->setMinimumSize(620, 360);
    raster->addWidget(m_vereine, 0, 0, 1, 3);

    auto* ausstellen = knopf(inhalt, "ButtonAusstellen", QStringLiteral("Codes ausstellen und Briefe drucken"));
    auto* widerrufen = knopf(inhalt, "ButtonWiderrufen", QStringLiteral("Codes widerrufen"));
    raster->addWidget(ausstellen, 1, 0);
    raster->addWidget(widerrufen, 1, 1);

    raster->addWidget(beschriftung(inhalt, "LabelSchluss", QStringLiteral("Anmeldeschluss")), 2, 0);
    m_schluss = neu<QDateTimeEdit>(inhalt, "Anmeldeschluss");
    m_schluss->setDisplayFormat(QStringLiteral("dd.MM.yyyy HH:mm"));
    m_schluss->setCalendarPopup(true);
    raster->addWidget(m_schluss, 2, 1);
    m_ohneSchluss = neu<QCheckBox>(inhalt, "OhneSchluss");
    m_ohneSchluss->setText(QStringLiteral("kein Anmeldeschluss"));
    raster->addWidget(m_ohneSchluss, 2, 2);
    // Ticking "no deadline" only disables the date field and keeps its value; ButtonSpeichernClick
    // then ignores that value.
    connect(m_ohneSchluss, &QCheckBox::toggled, m_schluss, &QWidget::setDisabled);

    raster->addWidget(beschriftung(inhalt, "LabelAdresse", QStringLiteral("Adresse des Portals")), 3, 0);
    m_adresse = neu<QLineEdit>(inhalt, "PortalAdresse");
    m_adresse->setMaxLength(200);
    m_adresse->setPlaceholderText(QStringLiteral("https://anmeldung.festname.ch"));
    raster->addWidget(m_adresse, 3, 1, 1, 2);
    auto* speichern = knopf(inhalt, "ButtonSpeichern", QStringLiteral("Speichern"));
    raster->addWidget(speichern, 4, 1);

    connect(ausstellen, &QPushButton::clicked, this, &TFestPortal::ButtonAusstellenClick);
    connect(widerrufen, &QPushButton::clicked, this, &TFestPortal::ButtonWiderrufenClick);
    connect(speichern, &QPushButton::clicked, this, &TFestPortal::ButtonSpeichernClick);
    // The content widget is not placed in a layout of this window here; it is handed to RollMaske
    // together with the window.
    new RollMaske(this, inhalt, RollMaske::Lage::Gemerkt);
}

void TFestPortal::FormCreate()
{
    m_datenbank.openOnFirstUse();
}

void TFestPortal::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Skipping them keeps whatever the user has typed or selected; only a show by the
    // program reloads.
    if (!event->spontaneous())
        lade();
}

void TFestPortal::lade()
{
    try {
        const auto einstellungen = PortalEinstellungen::lese(m_datenbank);
        // An invalid deadline means none is set. The box is ticked, and the date field proposes
        // 18:00 thirty days from today: opened on 1 March, it shows 31 March 18:00. This proposal
        // is stored only if the box is unticked and the user saves.
        m_ohneSchluss->setChecked(!einstellungen.anmeldeschluss.isValid());
        m_schluss->setDateTime(einstellungen.anmeldeschluss.isValid()
                                   ? einstellungen.anmeldeschluss
                                   : QDateTime(QDate::currentDate().addDays(30), QTime(18, 0)));
        m_adresse->setText(einstellungen.portalAdresse);

        SqlQuery vereine(m_datenbank);
        // The LEFT JOIN keeps clubs that have no access row. For them Ausgestellt is NULL. The
        // list is sorted by town, then by name.
        vereine.add(QStringLiteral("SELECT v.VereinOrt, v.VereinName, z.Ausgestellt, z.Widerrufen FROM SFVereine v "
                                   "LEFT JOIN PortalZugaenge z ON z.VereinName = v.VereinName AND z.VereinOrt = v.VereinOrt "
                                   "ORDER BY v.VereinOrt, v.VereinName"));
        vereine.open();
        // The clubs chosen stay chosen, for the next step on them.
        const auto gewaehlt = gewaehlteVereine();
        // The selection is read before this line clears the rows; after clearing it is gone.
        m_vereine->setRowCount(0);
        while (vereine.next()) {
            const int zeile = m_vereine->rowCount();
            m_vereine->insertRow(zeile);
            // Three states. Ausgestellt NULL gives "no code". Ausgestellt set with Widerrufen 0
            // gives "valid". Any other Widerrufen value gives "revoked". A NULL Widerrufen
            // converts to 0 and counts as valid.
            const bool hatCode = !vereine.value(2).isNull();
            const bool gueltig = hatCode && vereine.value(3).toInt() == 0;
            const QString zustand = gueltig ? m_texte.aktiv : hatCode ? m_texte.widerrufen : m_texte.keinCode;
            const QStringList werte{vereine.value(0).toString(), vereine.value(1).toString(),
                                    hatCode ? vereine.value(2).toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"))
                                            : QString(),
                                    zustand};
            for (int spalte = 0; spalte < werte.size(); ++spalte)
                m_vereine->setItem(zeile, spalte, new QTableWidgetItem(werte[spalte]));
            // The validity is stored in the state cell as data, so ButtonAusstellenClick can count
            // valid codes without reading the displayed text, which changes with the language.
            m_vereine->item(zeile, SpalteZustand)->setData(Qt::UserRole, gueltig);
            // Reselection compares (name, town) pairs in the order gewaehlteVereine builds them,
            // which is the reverse of the column order.
            if (gewaehlt.contains(std::pair{werte[SpalteName], werte[SpalteOrt]}))
                m_vereine->selectionModel()->select(m_vereine->model()->index(zeile, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        m_vereine->resizeColumnsToContents();
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().datenbankFehler(fehler);
    }
}

// selectedRows yields one index per fully selected row in selection order. Sorting the row numbers
// makes the result follow the list order (town, then name), so the letters are printed in that
// order and not in the order of the clicks.
QList<std::pair<QString, QString>> TFestPortal::gewaehlteVereine() const
{
    QList<int> zeilen;
    for (const QModelIndex& index : m_vereine->selectionModel()->selectedRows())
        zeilen.append(index.row());
    std::sort(zeilen.begin(), zeilen.end());
    QList<std::pair<QString, QString>> vereine;
    for (const int zeile : zeilen)
        vereine.append({m_vereine->item(zeile, SpalteName)->text(), m_vereine->item(zeile, SpalteOrt)->text()});
    return vereine;
}

void TFestPortal::ButtonSpeichernClick()
{
    const QString adresse = m_adresse->text().trimmed();
    // An empty address may be saved. A non-empty one must pass GueltigeAnzeigetafelAdresse;
    // otherwise nothing is stored and the focus returns to the field.
    if (!adresse.isEmpty() && !GueltigeAnzeigetafelAdresse(adresse)) {
        Dialoge::aktuell().fehler(m_texte.adresseFehlt);
        m_adresse->setFocus();
        return;
    }
    // With "no deadline" ticked, anmeldeschluss keeps the default of a freshly made
    // PortalEinstellungen.
    PortalEinstellungen einstellungen;
    if (!m_ohneSchluss->isChecked())
        einstellungen.anmeldeschluss = m_schluss->dateTime();
    einstellungen.portalAdresse = adresse;
    try {
        einstellungen.schreibe(m_datenbank);
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().datenbankFehler(fehler);
    }
}

void TFestPortal::ButtonAusstellenClick()
{
    // Step order: selection, confirmation of overwritten codes, stored address, file name,
    // letters, then reload. Each step can stop the action before any code is issued.
    const auto vereine = gewaehlteVereine();
    if (vereine.isEmpty()) {
        Dialoge::aktuell().information(m_texte.keineWahl);
        return;
    }
    // Counts selected clubs whose code is still valid. Example: 3 clubs selected, 2 of them valid,
    // asks with 2. Revoked codes and clubs without a code need no confirmation.
    int mitCode = 0;
    for (const QModelIndex& index : m_vereine->selectionModel()->selectedRows())
        mitCode += m_vereine->item(index.row(), SpalteZustand)->data(Qt::UserRole).toBool() ? 1 : 0;
    if (mitCode > 0 && !Dialoge::aktuell().frage(m_texte.neueCodesFrage.arg(mitCode)))
        return;
    try {
        // The stored address is checked, not the text in the field, because the letters are built
        // from the saved settings. An address that has been typed but not saved does not count.
        if (!GueltigeAnzeigetafelAdresse(PortalEinstellungen::lese(m_datenbank).portalAdresse)) {
            Dialoge::aktuell().fehler(m_texte.adresseFehlt);
            return;
        }
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().datenbankFehler(fehler);
        return;
    }
    const QString datei = Dialoge::aktuell().dateiSpeichern(
        m_texte.pdfTitel, QDir(m_arbeitsOrdner).filePath(QStringLiteral("Zugangsbriefe.pdf")),
        QStringLiteral("PDF (*.pdf)"));
    // An empty file name means the dialog was cancelled; no code has been issued at this point.
    if (datei.isEmpty())
        return;
    if (druckeBriefe(vereine, datei))
        Dialoge::aktuell().information(m_texte.briefeGespeichert.arg(vereine.size()).arg(QDir::toNativeSeparators(datei)));
    // Reloads even when printing failed, so the dates and states shown are those in the database.
    lade();
}

// The codes are issued in the letters' transaction: a letter that cannot be
// written leaves every club its old code, as nobody could read the new one.
bool TFestPortal::druckeBriefe(const QList<std::pair<QString, QString>>& vereine, const QString& datei)
{
    try {
        // The codes written by PortalZugang::stelleAus become permanent only through commit at the
        // end. The two failure paths below roll back explicitly.
        TransactionScope transaktion(m_datenbank, TransactionScope::Fehlerfall::GanzerVorgang);
        const auto einstellungen = PortalEinstellungen::lese(m_datenbank);
        const AllgEinstellungen optionen = AllgEinstellungen::InitAllgEinstellungen(m_datenbank);
        QList<ZugangsBrief> briefe;
        // Builds one letter per club. The address lines come from ZuHanden, VereinName, Strasse,
        // and postcode with town; empty parts are dropped. Postcode "3000" and town "Bern" give
        // "3000 Bern". If both are empty, the single space is trimmed away and the line is left
        // out.
        for (const auto& [name, ort] : vereine) {
            SqlQuery anschrift(m_datenbank);
            anschrift.add(QStringLiteral("SELECT ZuHanden, VereinName, Strasse, PLZ, Ort FROM SFVereine "
                                         "WHERE VereinName = ? AND VereinOrt = ?"));
            anschrift.bind({name, ort});
            anschrift.open();
            QStringList zeilen;
            // If the club's row is not found, the address stays empty, but the code is still
            // issued.
            if (anschrift.next()) {
                const QString plzOrt =
                    (anschrift.value(3).toString().trimmed() + QLatin1Char(' ') + anschrift.value(4).toString().trimmed()).trimmed();
                for (const QString& teil : {anschrift.value(0).toString().trimmed(), anschrift.value(1).toString().trimmed(),
                                            anschrift.value(2).toString().trimmed(), plzOrt})
                    if (!teil.isEmpty())
                        zeilen.append(teil);
            }
            // The new code goes into the letter both as text and inside the link that anmeldeLink
            // builds from it.
            const QString code = PortalZugang::stelleAus(m_datenbank, name, ort);
            // The second value is the town, a space, then the club name, as in the list.
            briefe.append({zeilen, ort + QLatin1Char(' ') + name, code, einstellungen.anmeldeLink(code)});
        }
        // Without a deadline the deadline text stays empty.
        ZugangsBriefTexte texte{m_texte.briefTitel, m_texte.einleitung, m_texte.codeLabel, m_texte.schlussLabel,
                                einstellungen.anmeldeschluss.isValid()
                                    ? einstellungen.anmeldeschluss.toString(QStringLiteral("dd.MM.yyyy HH:mm"))
                                    : QString()};
        // A non-empty first ranking-list title is appended to the letter title after a dash, for
        // example "Online-Anmeldung – " followed by that title.
        if (!optionen.ranglistentitel1.trimmed().isEmpty())
            texte.titel += QStringLiteral(" – ") + optionen.ranglistentitel1.trimmed();

        // High-resolution A4 PDF written to the chosen file.
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(datei);
        drucker.setPageSize(QPageSize(QPageSize::A4));
        PapierFlaeche papier(drucker);
        // If drawing cannot begin, the title and the path are shown and the transaction is rolled
        // back, so the clubs keep their old codes.
        if (!papier.beginne(m_texte.pdfTitel)) {
            Dialoge::aktuell().fehler(QStringLiteral("%1:\n%2").arg(m_texte.pdfTitel, QDir::toNativeSeparators(datei)));
            transaktion.rollback();
            return false;
        }
        // zeichneZugangsBriefe returns a list of messages. Any message counts as failure, and the
        // codes are rolled back after the page has been ended.
        const QStringList meldungen = zeichneZugangsBriefe(papier, briefe, texte);
        papier.beende();
        if (!meldungen.isEmpty()) {
            Dialoge::aktuell().fehler(meldungen.join(QLatin1Char('\n')));
            transaktion.rollback();
            return false;
        }
        transaktion.commit();
        return true;
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().datenbankFehler(fehler);
        return false;
    }
}

void TFestPortal::ButtonWiderrufenClick()
{
    const auto vereine = gewaehlteVereine();
    if (vereine.isEmpty()) {
        Dialoge::aktuell().information(m_texte.keineWahl);
        return;
    }
    // The question shows how many clubs are selected.
    if (!Dialoge::aktuell().frage(m_texte.widerrufenFrage.arg(vereine.size())))
        return;
    try {
        // All selected codes are revoked in one transaction and committed only after the loop.
        TransactionScope transaktion(m_datenbank, TransactionScope::Fehlerfall::GanzerVorgang);
        for (const auto& [name, ort] : vereine)
            PortalZugang::widerrufe(m_datenbank, name, ort);
        transaktion.commit();
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().datenbankFehler(fehler);
    }
    // Reloads whether or not the revocation succeeded.
    lade();
}

void TFestPortal::ZeigeFelderInSpracheAn(const SprachTabelle& sprache)
{
    // Each text passes its current value as the fallback, so a missing entry keeps the previous
    // text.
    setWindowTitle(sprache.text(1150, eingebauterTitel));
    wendeSpracheAn(this, sprache,
                   {{1158, "ButtonAusstellen"},
                    {1159, "ButtonWiderrufen"},
                    {1160, "LabelSchluss"},
                    {1161, "OhneSchluss"},
                    {1162, "LabelAdresse"},
                    {1089, "ButtonSpeichern"}});
    // The headers set in the constructor are German, so they are set again for each language.
    m_vereine->setHorizontalHeaderLabels({sprache.text(370, QStringLiteral("Vereinsort")), sprache.text(359, QStringLiteral("Verein")),
                                          sprache.text(1164, QStringLiteral("Code ausgestellt")),
                                          sprache.text(1165, QStringLiteral("Zustand"))});
    // The rows' state texts are read from m_texte by lade, so the list shows the new texts from
    // its next load on.
    const auto text = [&sprache](int eintrag, QString& feld) { feld = sprache.text(eintrag, feld); };
    text(1166, m_texte.aktiv);
    text(1167, m_texte.widerrufen);
    text(1168, m_texte.keinCode);
    text(1169, m_texte.neueCodesFrage);
    text(1152, m_texte.keineWahl);
    text(1153, m_texte.adresseFehlt);
    text(1154, m_texte.briefeGespeichert);
    text(1155, m_texte.widerrufenFrage);
    text(1151, m_texte.briefTitel);
    text(1156, m_texte.einleitung);
    text(1157, m_texte.codeLabel);
    // Entry 1160 serves both the deadline label in the window and the deadline label in the
    // letters.
    text(1160, m_texte.schlussLabel);
    text(1163, m_texte.pdfTitel);
}

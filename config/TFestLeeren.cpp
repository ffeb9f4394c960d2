/*
 * Runs the clearing window of the event. Its buttons empty parts of the event database, reset the
 * display marks, empty or rebuild the shot database, and start imports and copies of shooters and
 * results. Three connections are kept: the event database, an import connection to the working
 * folder's event database that a copy repoints for a while, and the shot database. FormShow reads
 * two rows of AllgEinstellungen each time the program shows the window: one switches the import
 * buttons on or off, the other fills the numbering that the results import uses. A language change
 * replaces the labels, the questions and the texts of the settings window.
 */
#include "TFestLeeren.h"

#include "FSResultateImport.h"
#include "OpImport.h"
#include "SchuetzenKopie.h"
#include "Steuerelemente.h"
#include "TFSServerEinstellungen.h"

#include "db/DatabaseError.h"
#include "text/DatenbankMeldung.h"
#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "text/SprachTabelle.h"
#include "ui/Dialoge.h"
#include "ui/SprachAnwendung.h"

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// Language entry of the first question; entries 679 to 683 map to indexes 0 to 4 of the questions.
constexpr int ersteFrage = 679;

// These built-in questions are kept as fallbacks. ZeigeFelderInSpracheAn overwrites the copies in
// m_fragen and leaves these as they are.
const std::array<QString, 5> eingebauteFragen{
    QStringLiteral("Wollen Sie wirklich alle Vereine, Gruppen und Schützen samt Resultaten löschen ?"),
    QStringLiteral("Wollen Sie wirklich alle Gruppen und Schützen samt Resultaten löschen (die Vereine bleiben) ?"),
    QStringLiteral("Wollen Sie wirklich alle Resultate und gelösten Stiche löschen (Schützen und Vereine bleiben) ?"),
    QStringLiteral("Wollen Sie wirklich alle Resultate auf 0 setzen und die Einzelschüsse löschen (gelöste Stiche "
                   "bleiben) ?"),
    QStringLiteral("Wollen Sie die Schussabrechnung (alle Passen und Schüsse) wirklich leeren ?"),
};

const QString eingebauteOpFrage = QStringLiteral("Wollen Sie die Schützen aus der Datei \"op.txt\" wirklich einlesen ?");

QString cconfigPfad(const QString& arbeitsOrdner)
{
    return QDir(arbeitsOrdner).filePath(QStringLiteral("CCONFIG.DAT"));
}

// A null value counts as no, as does any number but 1.
bool ja(const QVariant& box)
{
    return !box.isNull() && box.toInt() == 1;
}

} // namespace

TFestLeeren::TFestLeeren(const QString& datenbankName, const QString& schussDatenbankName,
                         const QString& arbeitsOrdner, QWidget* hauptfenster)
    : QWidget(hauptfenster, Qt::Window)
    , m_datenbank(datenbankName)
    , m_importDatenbank(QDir(arbeitsOrdner).absoluteFilePath(Database::eventDatabaseName({})))
    , m_schussDatenbank(schussDatenbankName)
    , m_arbeitsOrdner(arbeitsOrdner)
    , m_fsServer(new TFSServerEinstellungen(cconfigPfad(arbeitsOrdner), this))
    , m_opFrage(eingebauteOpFrage)
    , m_fragen(eingebauteFragen)
{
    setObjectName(QStringLiteral("TFestLeeren"));
    setWindowTitle(QStringLiteral("Vovazidurarad leeren / Vider fête de tir"));
    auto* layout = new QVBoxLayout(this);
    // Creates a button under the previous one and connects it only when an action is given.
    const auto neuerKnopf = [this, layout](const char* name, const QString& text, void (TFestLeeren::*aktion)()) {
        auto* button = knopf(this, name, text);
        layout->addWidget(button);
        if (aktion)
            connect(button, &QPushButton::clicked, this, aktion);
        return button;
    };

    layout->addWidget(beschriftung(this, "LabelAnlassInit", QStringLiteral("Vovazidurarad initialisieren")));
    neuerKnopf("ButtonLoeschenKomplett", QStringLiteral("Alle Vereine, Gruppen, Schützen löschen"),
               &TFestLeeren::ButtonLoeschenKomplettClick);
    neuerKnopf("ButtonLoeschenGrpSchuetzen", QStringLiteral("Alle Gruppen, Schützen löschen, Vereine behalten"),
               &TFestLeeren::ButtonLoeschenGrpSchuetzenClick);
    neuerKnopf("ButtonLoeschenResultate",
               QStringLiteral("Alle Resultate inkl. gelöste Stiche löschen, Schützen und Vereine behalten"),
               &TFestLeeren::ButtonLoeschenResultateClick);
    neuerKnopf("ButtonResultateNullen",
               QStringLiteral("Alle Resultate auf 0 setzen, Einzelschüsse löschen, gelöste Stiche behalten"),
               &TFestLeeren::ButtonResultateNullenClick);

    layout->addWidget(beschriftung(this, "LabelVirtualisierungInit", QStringLiteral("Visualisierung initialisieren")));
    neuerKnopf("ButtoninitDisplay",
               QStringLiteral("Visualisiert-Markierung bei allen Schützen löschen (Scheibenbild-Programm spielt noch "
                              "mal alle Schützen durch)"),
               &TFestLeeren::ButtoninitDisplayClick);

    layout->addWidget(beschriftung(this, "LabelSchussabrInit", QStringLiteral("Schussabrechnung initialisieren")));
    // In ButtonDBInitClick this box decides whether the shot tables are also built anew.
    auto* tabellenNeu = neu<QCheckBox>(this, "BoxTabellenNeu");
    tabellenNeu->setText(QStringLiteral("Passen- und Schuss-Tabelle neu erzeugen"));
    layout->addWidget(tabellenNeu);
    neuerKnopf("ButtonSchussabrLeeren", QStringLiteral("Schussabrechnung leeren (Passen und Schüsse)"),
               &TFestLeeren::ButtonDBInitClick);

    // The imports are operations of their own; their buttons stand here.
    neuerKnopf("ButtonOPSchuetzenImportieren",
               QStringLiteral("Schützen vom Obligatorisch / Feldschiessen ab Datei \"op.txt\" aus Version 3.x "
                              "einlesen (Verein muss vorhanden sein)"),
               &TFestLeeren::ButtonOPSchuetzenImportierenClick);
    neuerKnopf("ButtonSchuetzenKopieren",
               QStringLiteral("Vereins- und Schützen-Adressen vom nebenstehenden Ordner transferieren (Vereine und "
                              "Schützen müssen vorgängig geladen sein)"),
               &TFestLeeren::ButtonSchuetzenKopierenClick);
    auto* ordnerZeile = new QHBoxLayout;
    ordnerZeile->addWidget(neu<QLineEdit>(this, "KopierDirectory"));
    auto* ordnerKnopf = knopf(this, "ButtonDirectory", QStringLiteral("Wähle Ordner der alten Datenbank"));
    connect(ordnerKnopf, &QPushButton::clicked, this, &TFestLeeren::ButtonDirectoryClick);
    ordnerZeile->addWidget(ordnerKnopf);
    layout->addLayout(ordnerZeile);
    neuerKnopf("ButtonFSResultateImportieren",
               QStringLiteral("300m-Feldschiessen-Resultate aus dem kantonalen Internet-Feldschiessen-"
                              "Ranglistensystem importieren (AG, AR, BE, JU, ZG)"),
               &TFestLeeren::ButtonFSResultateImportierenClick);
    neuerKnopf("ButtonFSServer", QStringLiteral("Ranglistenserver einstellen"), &TFestLeeren::ButtonFSServerClick);
    layout->addStretch();
    // The import buttons start hidden until FormShow reads the setting.
    setzeOpFsVersion(false);
}

void TFestLeeren::FormCreate()
{
    m_datenbank.openOnFirstUse();
}

void TFestLeeren::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, e.g. after a restore from minimised, so
    // the settings are reread only when the program itself shows the window.
    if (!event->spontaneous())
        FormShow();
}

void TFestLeeren::FormShow()
{
    // Runs the query for one ParParameter value and hands the first row, if any, to anwenden. A
    // missing row leaves the current state unchanged.
    const auto leseZeile = [this](const QString& schluessel, auto&& anwenden) {
        SqlQuery abfrage(m_datenbank);
        abfrage.add(QStringLiteral("SELECT * FROM AllgEinstellungen "));
        abfrage.add(QStringLiteral("WHERE ParParameter = ") + sqlText(schluessel) + QStringLiteral(" ;"));
        abfrage.open();
        if (abfrage.next())
            anwenden(abfrage);
    };
    // One try covers both reads, so a failed first read skips the numbering as well.
    try {
        // Unlike the event program, the version counts here whatever ParBox1 says.
        leseZeile(QStringLiteral("Stichoptionen ISSF"),
                  [this](const SqlQuery& zeile) { setzeOpFsVersion(ja(zeile.value(QStringLiteral("ParBox2")))); });
        leseZeile(QStringLiteral("Schützen Nummer"), [this](const SqlQuery& zeile) {
            // Only these seven columns are copied into the row that the numbering reads.
            AllgEinstellungen::Zeile werte;
            for (const char* spalte : {"ParParameter", "ParText", "ParWertGanz", "ParBox1", "ParBox2", "ParBox3",
                                       "ParBox4"})
                werte.insert(QLatin1String(spalte), zeile.value(QLatin1String(spalte)));
            // The results import later turns m_nummerierung into its numbering scheme.
            m_nummerierung.wendeZeileAn(werte);
        });
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().datenbankFehler(fehler);
    }
}

void TFestLeeren::setzeOpFsVersion(bool an)
{
    m_opFsVersion = an;
    // The three import buttons are hidden or shown together.
    steuerelement<QWidget>(this, "ButtonOPSchuetzenImportieren")->setVisible(an);
    steuerelement<QWidget>(this, "ButtonFSResultateImportieren")->setVisible(an);
    steuerelement<QWidget>(this, "ButtonFSServer")->setVisible(an);
}

void TFestLeeren::ZeigeFelderInSpracheAn(const SprachTabelle& sprache)
{
    wendeSpracheAn(this, sprache,
                   {{658, "LabelAnlassInit"},
                    {659, "ButtonLoeschenKomplett"},
                    {660, "ButtonLoeschenGrpSchuetzen"},
                    {661, "ButtonLoeschenResultate"},
                    {662, "ButtonResultateNullen"},
                    {663, "LabelVirtualisierungInit"},
                    {664, "ButtoninitDisplay"},
                    {665, "LabelSchussabrInit"},
                    {666, "BoxTabellenNeu"},
                    {667, "ButtonSchussabrLeeren"},
                    {669, "ButtonOPSchuetzenImportieren"},
                    {670, "ButtonSchuetzenKopieren"},
                    {671, "ButtonDirectory"}});
    // Each question i takes entry 679 + i and falls back to its built-in text, e.g. i = 3 reads
    // entry 682.
    for (size_t i = 0; i < m_fragen.size(); ++i)
        m_fragen[i] = sprache.text(ersteFrage + int(i), eingebauteFragen[i]);
    m_opFrage = sprache.text(685, eingebauteOpFrage);
    m_fsServer->ZeigeFelderInSpracheAn(sprache);
}

QString TFestLeeren::frage(int eintrag) const
{
    // eintrag - 679 gives the index, e.g. 683 gives 4. An entry outside 679 to 683 makes at()
    // throw std::out_of_range.
    return m_fragen.at(size_t(eintrag - ersteFrage));
}

void TFestLeeren::leere(int frageEintrag, const TFestLeerenAnweisungen::Anweisungen& anweisungen)
{
    // Nothing is run unless the user answers yes; database errors are shown and not passed on.
    if (!Dialoge::aktuell().frage(frage(frageEintrag)))
        return;
    try {
        TFestLeerenAnweisungen::fuehreAus(m_datenbank, anweisungen);
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().datenbankFehler(fehler);
    }
}

void TFestLeeren::ButtonLoeschenKomplettClick()
{
    leere(679, TFestLeerenAnweisungen::loeschenKomplett());
}

void TFestLeeren::ButtonLoeschenGrpSchuetzenClick()
{
    leere(680, TFestLeerenAnweisungen::loeschenGruppenSchuetzen());
}

void TFestLeeren::ButtonLoeschenResultateClick()
{
    leere(681, TFestLeerenAnweisungen::loeschenResultate());
}

void TFestLeeren::ButtonResultateNullenClick()
{
    leere(682, TFestLeerenAnweisungen::resultateNullen());
}

void TFestLeeren::ButtoninitDisplayClick()
{
    try {
        // Unlike the other clearings, this one asks no question first.
        TFestLeerenAnweisungen::fuehreAus(m_datenbank, TFestLeerenAnweisungen::anzeigeMarkierungLoeschen());
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().datenbankFehler(fehler);
    }
}

void TFestLeeren::ButtonDBInitClick()
{
    if (!Dialoge::aktuell().frage(frage(683)))
        return;
    try {
        // The shot database is opened here if it is not open yet.
        if (!m_schussDatenbank.isOpen())
            m_schussDatenbank.open();
        // The data is emptied first, then the tables are optionally rebuilt, then the status is
        // reset; an error stops the steps after it.
        TFestLeerenAnweisungen::fuehreAus(m_schussDatenbank, TFestLeerenAnweisungen::schussDatenLeeren());
        if (steuerelement<QCheckBox>(this, "BoxTabellenNeu")->isChecked())
            TFestLeerenAnweisungen::erzeugeSchussTabellenNeu(m_schussDatenbank);
        TFestLeerenAnweisungen::fuehreAus(m_schussDatenbank, TFestLeerenAnweisungen::schussStatusZuruecksetzen());
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().datenbankFehler(fehler);
    }
}

void TFestLeeren::ButtonOPSchuetzenImportierenClick()
{
    if (!Dialoge::aktuell().frage(m_opFrage))
        return;
    // The shooters go into the event database that the clearing empties.
    const QString nichts = QStringLiteral("\nEs wurden keine Schützen eingelesen.");
    try {
        const int anzahl = OpImport::importiere(m_datenbank, m_arbeitsOrdner);
        Dialoge::aktuell().information(QStringLiteral("%1 Schützen aus \"op.txt\" eingelesen").arg(anzahl));
    } catch (const ImportDateiFehler& fehler) {
        // Both kinds of failure end with the same note that no shooters were read in.
        Dialoge::aktuell().fehler(fehler.meldung() + nichts);
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().fehler(DatenbankMeldung(fehler).text(nichts));
    }
}

void TFestLeeren::ButtonDirectoryClick()
{
    auto* feld = steuerelement<QLineEdit>(this, "KopierDirectory");
    const QString ordner =
        Dialoge::aktuell().ordnerWaehlen(QStringLiteral("Wählen Sie einen Ordner wo das Format herkommt"), feld->text());
    // An empty answer leaves the field as it was.
    if (!ordner.isEmpty())
        feld->setText(ordner);
}

void TFestLeeren::ButtonSchuetzenKopierenClick()
{
    // The import connection reads the old database meanwhile and is put back afterwards.
    const QString ordner = steuerelement<QLineEdit>(this, "KopierDirectory")->text().trimmed();
    const QString bisher = m_importDatenbank.databaseName();
    const bool warOffen = m_importDatenbank.isOpen();
    try {
        // An empty folder field copies from the import connection as it stands, without repointing
        // it.
        if (!ordner.isEmpty()) {
            // The connection is closed before the name changes, so the next open uses the other
            // folder's file.
            m_importDatenbank.close();
            m_importDatenbank.setDatabaseName(Database::eventDatabaseName(ordner));
        }
        if (!m_importDatenbank.isOpen())
            m_importDatenbank.open();
        const auto anzahlen = SchuetzenKopie::kopiere(m_importDatenbank, m_datenbank);
        Dialoge::aktuell().information(SchuetzenKopie::meldung(anzahlen));
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().fehler(DatenbankMeldung(fehler).text(QStringLiteral("\nEs wurden keine Adressen übertragen.")));
    }
    // The connection is put back only when it was repointed, and reopened only if it was open
    // before the copy.
    if (!ordner.isEmpty()) {
        m_importDatenbank.close();
        m_importDatenbank.setDatabaseName(bisher);
        // A failed reopen is reported on its own, after the copy's message.
        try {
            if (warOffen)
                m_importDatenbank.open();
        } catch (const DatabaseError& fehler) {
            Dialoge::aktuell().datenbankFehler(fehler);
        }
    }
}

void TFestLeeren::ButtonFSResultateImportierenClick()
{
    // Looked up, added and written in the one event database that the clearing
    // uses, so that shooters and their results never land in different files.
    try {
        // The server settings are read from CCONFIG.DAT at each click. The numbering comes from
        // the last FormShow and the year from today's date.
        const int anzahl =
            FSResultateImport::importiere(m_datenbank, FSServerEinstellungen::wirksam(cconfigPfad(m_arbeitsOrdner)),
                                          nummernSchema(m_nummerierung), QDate::currentDate().year());
        Dialoge::aktuell().information(QString::number(anzahl) + QStringLiteral(" Resultate übertragen"));
    } catch (const FSResultateImport::Abbruch& abbruch) {
        Dialoge::aktuell().fehler(abbruch.meldung());
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().datenbankFehler(fehler);
    }
}

void TFestLeeren::ButtonFSServerClick()
{
    // The same settings window is reused each time; raise brings it to the front if it is already
    // open.
    m_fsServer->show();
    m_fsServer->raise();
}

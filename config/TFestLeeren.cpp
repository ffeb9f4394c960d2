#include "TFestLeeren.h"

#include "Steuerelemente.h"

#include "db/DatabaseError.h"
#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "text/SprachTabelle.h"
#include "ui/Dialoge.h"
#include "ui/SprachAnwendung.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

constexpr int ersteFrage = 679;

const std::array<QString, 5> eingebauteFragen{
    QStringLiteral("Wollen Sie wirklich alle Vereine, Gruppen und Schützen samt Resultaten löschen ?"),
    QStringLiteral("Wollen Sie wirklich alle Gruppen und Schützen samt Resultaten löschen (die Vereine bleiben) ?"),
    QStringLiteral("Wollen Sie wirklich alle Resultate und gelösten Stiche löschen (Schützen und Vereine bleiben) ?"),
    QStringLiteral("Wollen Sie wirklich alle Resultate auf 0 setzen und die Einzelschüsse löschen (gelöste Stiche "
                   "bleiben) ?"),
    QStringLiteral("Wollen Sie die Schussabrechnung (alle Passen und Schüsse) wirklich leeren ?"),
};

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
    , m_fragen(eingebauteFragen)
{
    setObjectName(QStringLiteral("TFestLeeren"));
    setWindowTitle(QStringLiteral("Vovazidurarad leeren / Vider fête de tir"));
    auto* layout = new QVBoxLayout(this);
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
    auto* tabellenNeu = neu<QCheckBox>(this, "BoxTabellenNeu");
    tabellenNeu->setText(QStringLiteral("Passen- und Schuss-Tabelle neu erzeugen"));
    layout->addWidget(tabellenNeu);
    neuerKnopf("ButtonSchussabrLeeren", QStringLiteral("Schussabrechnung leeren (Passen und Schüsse)"),
               &TFestLeeren::ButtonDBInitClick);

    // The imports are operations of their own; their buttons stand here.
    neuerKnopf("ButtonOPSchuetzenImportieren",
               QStringLiteral("Schützen vom Obligatorisch / Feldschiessen ab Datei \"op.txt\" aus Version 3.x "
                              "einlesen (Verein muss vorhanden sein)"),
               nullptr);
    neuerKnopf("ButtonSchuetzenKopieren",
               QStringLiteral("Vereins- und Schützen-Adressen vom nebenstehenden Ordner transferieren (Vereine und "
                              "Schützen müssen vorgängig geladen sein)"),
               nullptr);
    auto* ordnerZeile = new QHBoxLayout;
    ordnerZeile->addWidget(neu<QLineEdit>(this, "KopierDirectory"));
    ordnerZeile->addWidget(knopf(this, "ButtonDirectory", QStringLiteral("Wähle Ordner der alten Datenbank")));
    layout->addLayout(ordnerZeile);
    neuerKnopf("ButtonFSResultateImportieren",
               QStringLiteral("300m-Feldschiessen-Resultate aus dem kantonalen Internet-Feldschiessen-"
                              "Ranglistensystem importieren (AG, AR, BE, JU, ZG)"),
               nullptr);
    layout->addStretch();
    setzeOpFsVersion(false);
}

void TFestLeeren::FormCreate()
{
    try {
        m_datenbank.open();
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().fehler(fehler.message());
    }
}

void TFestLeeren::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFestLeeren::FormShow()
{
    const auto leseZeile = [this](const QString& schluessel, auto&& anwenden) {
        SqlQuery abfrage(m_datenbank);
        abfrage.add(QStringLiteral("SELECT * FROM AllgEinstellungen "));
        abfrage.add(QStringLiteral("WHERE ParParameter = ") + sqlText(schluessel) + QStringLiteral(" ;"));
        abfrage.open();
        if (abfrage.next())
            anwenden(abfrage);
    };
    try {
        // Unlike the event program, the version counts here whatever ParBox1 says.
        leseZeile(QStringLiteral("Stichoptionen ISSF"),
                  [this](const SqlQuery& zeile) { setzeOpFsVersion(ja(zeile.value(QStringLiteral("ParBox2")))); });
        leseZeile(QStringLiteral("Schützen Nummer"), [this](const SqlQuery& zeile) {
            AllgEinstellungen::Zeile werte;
            for (const char* spalte : {"ParParameter", "ParText", "ParWertGanz", "ParBox1", "ParBox2", "ParBox3",
                                       "ParBox4"})
                werte.insert(QLatin1String(spalte), zeile.value(QLatin1String(spalte)));
            m_nummerierung.wendeZeileAn(werte);
        });
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().fehler(fehler.message());
    }
}

void TFestLeeren::setzeOpFsVersion(bool an)
{
    m_opFsVersion = an;
    steuerelement<QWidget>(this, "ButtonOPSchuetzenImportieren")->setVisible(an);
    steuerelement<QWidget>(this, "ButtonFSResultateImportieren")->setVisible(an);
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
    for (size_t i = 0; i < m_fragen.size(); ++i)
        m_fragen[i] = sprache.text(ersteFrage + int(i), eingebauteFragen[i]);
}

QString TFestLeeren::frage(int eintrag) const
{
    return m_fragen.at(size_t(eintrag - ersteFrage));
}

void TFestLeeren::leere(int frageEintrag, const TFestLeerenAnweisungen::Anweisungen& anweisungen)
{
    if (!Dialoge::aktuell().frage(frage(frageEintrag)))
        return;
    try {
        TFestLeerenAnweisungen::fuehreAus(m_datenbank, anweisungen);
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().fehler(fehler.message());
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
        TFestLeerenAnweisungen::fuehreAus(m_datenbank, TFestLeerenAnweisungen::anzeigeMarkierungLoeschen());
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().fehler(fehler.message());
    }
}

void TFestLeeren::ButtonDBInitClick()
{
    if (!Dialoge::aktuell().frage(frage(683)))
        return;
    try {
        if (!m_schussDatenbank.isOpen())
            m_schussDatenbank.open();
        TFestLeerenAnweisungen::fuehreAus(m_schussDatenbank, TFestLeerenAnweisungen::schussDatenLeeren());
        if (steuerelement<QCheckBox>(this, "BoxTabellenNeu")->isChecked())
            TFestLeerenAnweisungen::erzeugeSchussTabellenNeu(m_schussDatenbank);
        TFestLeerenAnweisungen::fuehreAus(m_schussDatenbank, TFestLeerenAnweisungen::schussStatusZuruecksetzen());
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().fehler(fehler.message());
    }
}

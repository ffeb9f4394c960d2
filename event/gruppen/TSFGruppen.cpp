/*
 * This window shows the groups of one club for one group type of a competition, loads a chosen
 * group with its chief's address and members, and searches groups across clubs. OeffneFuerStich is
 * the entry point. It stores the competition, switches the registration window's selection
 * criterion to one club with groups, and fills the group types and categories. It then loads the
 * group list and the current shooter's group; closeEvent restores the criterion. A group is shown
 * through ZeigeGruppe, which is fed by a column accessor either from a grid row (LadeGruppe) or
 * from a fresh query (LadeGruppeAusDatenbank). Every child widget passes its key presses to
 * TasteGedrueckt, which maps the function keys and the member-grid shortcuts to the handlers.
 */
#include "gruppen/TSFGruppen.h"

#include "registrierung/TSFSchuetzen.h"

#include "db/DatabaseError.h"
#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "liste/TSFList.h"
#include "ui/LeseListe.h"
#include "ui/MaskenBausteine.h"
#include "ui/RollMaske.h"
#include "ui/SqlGridModell.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSqlRecord>
#include <QTableView>

namespace {

// A field with its caption above it, as the group window lays them out.
QLineEdit* feldMitTitel(SprachBeschriftungen& beschriftungen, QWidget* eltern, const char* name, int eintrag,
                        const QString& titel, int x, int y, int breite)
{
    // The label is named "Label" plus the field name, 16 pixels high at y. The 22-pixel field sits
    // right below it at y + 16, so rows placed 42 apart (88, 130) leave 4 pixels between pairs.
    beschriftungen.merke(mitText<QLabel>(eltern, (QByteArrayLiteral("Label") + name).constData(), titel, x, y, breite, 16),
                         eintrag, titel);
    return platziere<QLineEdit>(eltern, name, x, y + 16, breite, 22);
}

QPushButton* knopf(SprachBeschriftungen& beschriftungen, QWidget* eltern, const char* name, int eintrag,
                   const QString& text, int x, int y, int breite)
{
    // The button is 24 high. Its default text is registered under the entry number so that
    // ZeigeFelderInSpracheAn can replace it later.
    return beschriftungen.merke(mitText<QPushButton>(eltern, name, text, x, y, breite, 24), eintrag, text);
}

QTableView* grid(QWidget* eltern, const char* name, SqlGridModell* modell, int x, int y, int breite, int hoehe)
{
    auto* view = platziere<QTableView>(eltern, name, x, y, breite, hoehe);
    richteLeseListeEin(view, modell);
    return view;
}

} // namespace

// The window is a separate top-level window that stays on top and is parented to the registration
// window. It starts hidden, and OeffneFuerStich fills it before it is used.
TSFGruppen::TSFGruppen(TSFSchuetzen& schuetzen)
    : QWidget(&schuetzen, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_schuetzen(schuetzen)
{
    setObjectName(QStringLiteral("TSFGruppen"));
    setWindowTitle(QStringLiteral("Gruppen"));
    baueMaske();
    verbinde();
    // The filter goes on every child that exists after baueMaske. Widgets created later get no key
    // handling.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
    hide();
}

void TSFGruppen::baueMaske()
{
    auto* maske = new QWidget;
    maske->setMinimumSize(760, 560);
    auto* verein = m_beschriftungen.merke(new QLabel(QStringLiteral("Verein"), maske), 359, QStringLiteral("Verein"));
    verein->setGeometry(8, 4, 200, 16);
    platziere<QLineEdit>(maske, "VereinOrt", 8, 20, 160, 22)->setReadOnly(true);
    platziere<QLineEdit>(maske, "VereinName", 172, 20, 220, 22)->setReadOnly(true);

    auto* artLabel =
        m_beschriftungen.merke(new QLabel(QStringLiteral("Gruppen-Art"), maske), 843, QStringLiteral("Gruppen-Art"));
    artLabel->setObjectName(QStringLiteral("LabelGruppenArt"));
    artLabel->setGeometry(8, 46, 160, 16);
    platziere<QComboBox>(maske, "GruppenArt", 8, 62, 160, 22);
    auto* katLabel =
        m_beschriftungen.merke(new QLabel(QStringLiteral("Kategorie"), maske), 844, QStringLiteral("Kategorie"));
    katLabel->setObjectName(QStringLiteral("LabelWaffenKategorie"));
    katLabel->setGeometry(172, 46, 160, 16);
    platziere<QComboBox>(maske, "WaffenKategorie", 172, 62, 160, 22);

    feldMitTitel(m_beschriftungen, maske, "GruppeName", 845, QStringLiteral("Gruppen-Name"), 8, 88, 200);
    feldMitTitel(m_beschriftungen, maske, "MaxSchuetzen", 846, QStringLiteral("Max."), 212, 88, 40)->setReadOnly(true);
    feldMitTitel(m_beschriftungen, maske, "AnzahlSchuetzen", 847, QStringLiteral("Anzahl"), 256, 88, 50)->setReadOnly(true);
    feldMitTitel(m_beschriftungen, maske, "Resultat", 386, QStringLiteral("Resultat"), 310, 88, 70)->setReadOnly(true);
    feldMitTitel(m_beschriftungen, maske, "Tiefschuesse", 848, QStringLiteral("Tiefsch."), 384, 88, 50)->setReadOnly(true);
    feldMitTitel(m_beschriftungen, maske, "Rangfolge", 849, QStringLiteral("Rangfolge"), 8, 130, 70);
    feldMitTitel(m_beschriftungen, maske, "Preis", 850, QStringLiteral("Preis"), 82, 130, 120);
    feldMitTitel(m_beschriftungen, maske, "Bemerkungen", 450, QStringLiteral("Bemerkungen"), 206, 130, 228);
    // These three fields hold group values without showing them. ZeigeGruppe and LeereMaske write
    // them by object name like the visible fields.
    for (const char* name : {"Einzelresultate", "Streichresultate", "GruppenChefNr"})
        platziere<QLineEdit>(maske, name, 0, 0, 10, 10)->hide();

    auto* chef = m_beschriftungen.merke(new QGroupBox(QStringLiteral("Gruppenchef"), maske), 851,
                                        QStringLiteral("Gruppenchef"));
    chef->setObjectName(QStringLiteral("BoxGruppenChef"));
    chef->setGeometry(440, 4, 312, 200);
    feldMitTitel(m_beschriftungen, chef, "ChefName", 354, QStringLiteral("Name"), 6, 18, 145)->setReadOnly(true);
    feldMitTitel(m_beschriftungen, chef, "ChefVorname", 355, QStringLiteral("Vorname"), 155, 18, 100)->setReadOnly(true);
    feldMitTitel(m_beschriftungen, chef, "ChefJahrgang", 852, QStringLiteral("Jg."), 259, 18, 47)->setReadOnly(true);
    feldMitTitel(m_beschriftungen, chef, "ChefStrasse", 356, QStringLiteral("Strasse"), 6, 60, 300);
    feldMitTitel(m_beschriftungen, chef, "ChefPLZ", 811, QStringLiteral("PLZ"), 6, 102, 60);
    feldMitTitel(m_beschriftungen, chef, "ChefOrt", 807, QStringLiteral("Ort"), 70, 102, 236);
    feldMitTitel(m_beschriftungen, chef, "ChefMail", 487, QStringLiteral("Mail"), 6, 144, 300);

    // Both models are children of this window; group list on top, members below it.
    m_gruppenModell = new SqlGridModell(this);
    m_gruppenGrid = grid(maske, "DBGridGruppen", m_gruppenModell, 8, 176, 426, 150);
    auto* anzahl = platziere<QLabel>(maske, "AnzahlRecords", 8, 328, 200, 16);
    anzahl->clear();
    m_mitgliederModell = new SqlGridModell(this);
    m_mitgliederGrid = grid(maske, "DBGridMitglieder", m_mitgliederModell, 8, 348, 426, 130);

    knopf(m_beschriftungen, maske, "ButtonSpeichern", 853, QStringLiteral("Gruppe Speichern"), 8, 484, 140);
    knopf(m_beschriftungen, maske, "ButtonClear", 854, QStringLiteral("Leeren / Neuer Eintrag"), 152, 484, 140);
    knopf(m_beschriftungen, maske, "ButtonLoeschen", 855, QStringLiteral("Gruppe Löschen"), 296, 484, 138);
    knopf(m_beschriftungen, maske, "ButtonNameAendern", 856, QStringLiteral("Name ändern (neuer Name in Bemerkungen)"), 8, 512, 284);
    knopf(m_beschriftungen, maske, "ButtonNeuRechnen", 857, QStringLiteral("Alle Gruppen neu rechnen"), 296, 512, 138);

    auto* art = m_beschriftungen.merke(new QGroupBox(QStringLiteral("Liste"), maske), 858, QStringLiteral("Liste"));
    art->setObjectName(QStringLiteral("BoxListenArt"));
    art->setGeometry(440, 210, 312, 44);
    // A radio button is placed by its rectangle, given its text, and registered for translation
    // like the other captions.
    const auto auswahlKnopf = [this](QWidget* eltern, const char* name, int eintrag, const QString& text, QRect ort) {
        auto* radio = platziere<QRadioButton>(eltern, name, ort.x(), ort.y(), ort.width(), ort.height());
        radio->setText(text);
        return m_beschriftungen.merke(radio, eintrag, text);
    };
    auswahlKnopf(art, "RadioKurzeListe", 859, QStringLiteral("Kurze Liste"), QRect(6, 18, 140, 20));
    auto* detail =
        auswahlKnopf(art, "RadioDetaillierteListe", 860, QStringLiteral("Detaillierte Liste"), QRect(150, 18, 156, 20));
    // The defaults are a detailed list and only ranked groups.
    detail->setChecked(true);
    auto* auswahl =
        m_beschriftungen.merke(new QGroupBox(QStringLiteral("Gruppen"), maske), 479, QStringLiteral("Gruppen"));
    auswahl->setObjectName(QStringLiteral("BoxGruppenAuswahl"));
    auswahl->setGeometry(440, 258, 312, 90);
    auswahlKnopf(auswahl, "RadioAlleGruppen", 861, QStringLiteral("Alle Gruppen"), QRect(6, 18, 300, 16));
    auswahlKnopf(auswahl, "RadioMitResultaten", 862, QStringLiteral("Alle Gruppen mit Resultaten"),
                 QRect(6, 36, 300, 16));
    auto* rangiert =
        auswahlKnopf(auswahl, "RadioNurRangierte", 863, QStringLiteral("Nur rangierte Gruppen"), QRect(6, 54, 300, 16));
    rangiert->setChecked(true);
    auswahlKnopf(auswahl, "RadioNurVerein", 864, QStringLiteral("Nur aktueller Verein"), QRect(6, 72, 300, 16));

    knopf(m_beschriftungen, maske, "ButtonRangliste", 865, QStringLiteral("Gruppen-Rangliste der Kategorie"), 440, 352, 312);
    knopf(m_beschriftungen, maske, "ButtonStandblatt", 866, QStringLiteral("Alle Standblätter drucken"), 440, 380, 154);
    knopf(m_beschriftungen, maske, "ButtonNur1Standblatt", 867, QStringLiteral("Markiertes Standblatt drucken"), 598, 380, 154);
    knopf(m_beschriftungen, maske, "ButtonEtikette", 823, QStringLiteral("Adressetikette drucken"), 440, 408, 154);
    knopf(m_beschriftungen, maske, "ButtonSuchen", 471, QStringLiteral("Such-Anfrage stellen"), 598, 408, 154);
    knopf(m_beschriftungen, maske, "ButtonAlleEtiketten", 868, QStringLiteral("Etiketten für alle Gruppen drucken"), 440, 436, 312);
    new RollMaske(this, maske, RollMaske::Lage::Gemerkt);
}

void TSFGruppen::verbinde()
{
    const std::pair<const char*, void (TSFGruppen::*)()> knoepfe[] = {
        {"ButtonSpeichern", &TSFGruppen::ButtonSpeichernClick},
        {"ButtonClear", &TSFGruppen::ButtonClearClick},
        {"ButtonLoeschen", &TSFGruppen::ButtonLoeschenClick},
        {"ButtonNameAendern", &TSFGruppen::ButtonNameAendernClick},
        {"ButtonNeuRechnen", &TSFGruppen::ButtonNeuRechnenClick},
        {"ButtonRangliste", &TSFGruppen::ButtonRanglisteClick},
        {"ButtonStandblatt", &TSFGruppen::ButtonStandblattClick},
        {"ButtonNur1Standblatt", &TSFGruppen::ButtonNur1StandblattClick},
        {"ButtonEtikette", &TSFGruppen::ButtonEtiketteClick},
        {"ButtonAlleEtiketten", &TSFGruppen::ButtonAlleEtikettenClick},
        {"ButtonSuchen", &TSFGruppen::ButtonSuchenClick}};
    // Each object name must belong to a QPushButton built in baueMaske.
    for (const auto& [name, handler] : knoepfe)
        connect(control<QPushButton>(name), &QPushButton::clicked, this, handler);
    // activated fires only on a user choice, not on setCurrentIndex from code. Code that changes
    // the type must therefore call GruppenArtChange itself, as HoleGruppeDesSchuetzen does.
    connect(control<QComboBox>("GruppenArt"), &QComboBox::activated, this, &TSFGruppen::GruppenArtChange);
    connect(m_gruppenGrid, &QTableView::doubleClicked, this, &TSFGruppen::DBGridGruppenDblClick);
    // Editing a chief's address field marks it yellow and remembers it in m_chefGeaendert.
    // LeereChef removes both the mark and the memory.
    for (const char* name : {"ChefStrasse", "ChefPLZ", "ChefOrt", "ChefMail"}) {
        QLineEdit* adresse = feld(name);
        connect(adresse, &QLineEdit::textEdited, this, [this, adresse] {
            m_chefGeaendert.insert(adresse);
            adresse->setStyleSheet(QStringLiteral("background-color: #fff2a8;"));
        });
    }
    connect(&m_schuetzen, &TSFSchuetzen::GruppenMitgliedGewaehlt, this, &TSFGruppen::LadeSchuetze);
}

QLineEdit* TSFGruppen::feld(const char* name) const
{
    return control<QLineEdit>(name);
}

TSFList& TSFGruppen::liste() const
{
    // The result of findChild is dereferenced directly. The registration window must own a TSFList
    // named "TSFList".
    return *m_schuetzen.findChild<TSFList*>(QStringLiteral("TSFList"));
}

QString TSFGruppen::kriteriumText() const
{
    return m_schuetzen.findChild<QComboBox*>(QStringLiteral("AuswahlKriterium"))->currentText();
}

QString TSFGruppen::vereinMitGruppenText() const
{
    return m_schuetzen.sprache().text(464, QStringLiteral("1 Verein + Gruppen"));
}

// The signal blocker is scoped to the index change only. The list reload then happens exactly
// once, through the explicit call. Text that is not found falls back to index 0 through std::max.
void TSFGruppen::setzeKriterium(const QString& text)
{
    auto* box = m_schuetzen.findChild<QComboBox*>(QStringLiteral("AuswahlKriterium"));
    {
        const QSignalBlocker still(box);
        box->setCurrentIndex(std::max(0, box->findText(text)));
    }
    m_schuetzen.SchuetzenListeAlfabetisch();
}

// m_offen keeps the criterion remembered from the first opening. Opening again for another
// competition does not overwrite it with the one-club criterion this method sets.
void TSFGruppen::OeffneFuerStich(const QString& stichName, int stichNr, const QString& distanz, int dezimalen)
{
    m_stichName = stichName;
    m_stichNr = stichNr;
    m_distanz = distanz;
    m_dezimalen = dezimalen;
    m_ranglisteGezeigt = false;
    if (!m_offen)
        m_gemerktesKriterium = kriteriumText();
    m_offen = true;
    const Verein verein = m_schuetzen.gewaehlterVerein();
    // Without a club chosen the one-club view would be empty: the list stays.
    if (!verein.ort.isEmpty() || !verein.name.isEmpty())
        setzeKriterium(vereinMitGruppenText());

    feld("GruppeName")->clear();
    feld("MaxSchuetzen")->setText(QStringLiteral("0"));
    feld("AnzahlSchuetzen")->setText(QStringLiteral("0"));
    control<QComboBox>("WaffenKategorie")->clear();
    feld("VereinOrt")->setText(verein.ort);
    feld("VereinName")->setText(verein.name);

    // All database work and list filling run inside m_schuetzen.fuehreAus.
    m_schuetzen.fuehreAus([&] {
        auto* arten = control<QComboBox>("GruppenArt");
        arten->clear();
        SqlQuery abfrage(m_schuetzen.datenbank());
        abfrage.add(QStringLiteral("SELECT * FROM GruppenArten WHERE StichName = ") + sqlText(stichName)
                    + QStringLiteral(" ORDER BY GruppenArtName ;"));
        abfrage.open();
        while (abfrage.next())
            arten->addItem(abfrage.value(QStringLiteral("GruppenArtName")).toString());
        // The first type is preselected, with its categories and maximum shooters. If
        // LeseGruppenArt finds nothing, the categories stay empty and the maximum stays "0".
        arten->setCurrentIndex(arten->count() > 0 ? 0 : -1);
        if (arten->count() > 0) {
            if (const auto art = LeseGruppenArt(m_schuetzen.datenbank(), arten->itemText(0))) {
                FuelleKategorien(*art);
                feld("MaxSchuetzen")->setText(QString::number(art->maxSchuetzen));
            }
        }
        LadeGruppenListe();
        // The shooter's group is looked up after the list is loaded, because
        // HoleGruppeDesSchuetzen gives up when the list has no rows.
        HoleGruppeDesSchuetzen(m_schuetzen.schuetzeNr());
    });
    feld("GruppeName")->setFocus();
}

void TSFGruppen::ZeigeFelderInSpracheAn()
{
    setWindowTitle(m_schuetzen.sprache().text(479, QStringLiteral("Gruppen")));
    m_beschriftungen.wendeAn(m_schuetzen.sprache());
}

void TSFGruppen::showEvent(QShowEvent* event)
{
    // Captions are applied on every show, so a language switch made while the window was hidden
    // takes effect.
    ZeigeFelderInSpracheAn();
    QWidget::showEvent(event);
    feld("GruppeName")->setFocus();
}

// The criterion is restored once per opening. If the remembered criterion was the
// one-club-with-groups text itself, entry 463 ("Nur 1 Verein") is used instead, so the
// registration list does not stay in the groups view.
void TSFGruppen::closeEvent(QCloseEvent* event)
{
    if (m_offen) {
        m_offen = false;
        const QString zurueck = m_gemerktesKriterium == vereinMitGruppenText()
                                    ? m_schuetzen.sprache().text(463, QStringLiteral("Nur 1 Verein"))
                                    : m_gemerktesKriterium;
        setzeKriterium(zurueck);
    }
    QWidget::closeEvent(event);
}

void TSFGruppen::FuelleKategorien(const GruppenArt& art)
{
    auto* kategorien = control<QComboBox>("WaffenKategorie");
    kategorien->clear();
    kategorien->addItems(art.kategorien());
    // An empty category list leaves no selection.
    kategorien->setCurrentIndex(kategorien->count() > 0 ? 0 : -1);
}

// The category list and group list follow the newly chosen type; m_ranglisteGezeigt is reset for
// it.
void TSFGruppen::GruppenArtChange()
{
    m_ranglisteGezeigt = false;
    m_schuetzen.fuehreAus([this] {
        // The type's name is its key: the competition need not be asked again.
        if (const auto art = LeseGruppenArt(m_schuetzen.datenbank(), control<QComboBox>("GruppenArt")->currentText()))
            FuelleKategorien(*art);
        LadeGruppenListe();
    });
}

// The key consists of the group name, group type, club place and club name, all taken from what
// the window currently shows.
GruppenSchluessel TSFGruppen::schluessel() const
{
    return {feld("GruppeName")->text(), control<QComboBox>("GruppenArt")->currentText(), feld("VereinOrt")->text(),
            feld("VereinName")->text()};
}

// While m_neuRechnen is set the list is not reloaded. If no type is selected, the first one is
// taken before querying.
void TSFGruppen::LadeGruppenListe()
{
    if (m_neuRechnen)
        return;
    auto* arten = control<QComboBox>("GruppenArt");
    if (arten->currentIndex() < 0 && arten->count() > 0)
        arten->setCurrentIndex(0);
    ZeigeGruppen(QStringLiteral("SELECT * FROM Gruppen WHERE VereinOrtG = %1 AND VereinNameG = %2 AND GruppenArtG = %3 "
                                "ORDER BY GruppenNameG ;")
                     .arg(sqlText(feld("VereinOrt")->text()), sqlText(feld("VereinName")->text()),
                          sqlText(arten->currentText())));
    // The row whose name starts with the typed text is selected after loading.
    PositioniereAufName(feld("GruppeName")->text());
}

// The SQL is kept in m_gruppenSql. The count label shows the rows loaded.
void TSFGruppen::ZeigeGruppen(const QString& sql)
{
    m_gruppenSql = sql;
    m_gruppenModell->lade(m_schuetzen.datenbank(), sql);
    control<QLabel>("AnzahlRecords")->setText(QString::number(m_gruppenModell->anzahlZeilen()));
    // Every query selects whole rows; the list shows what tells groups apart.
    const QList<std::pair<QString, QString>> sichtbar = {
        {QStringLiteral("GruppenNameG"), QStringLiteral("Gruppe")},
        {QStringLiteral("VereinNameG"), QStringLiteral("Verein")},
        {QStringLiteral("KategorieG"), QStringLiteral("Kategorie")},
        {QStringLiteral("AnzahlSchuetzenG"), QStringLiteral("Sch.")},
        {QStringLiteral("ResultatG"), QStringLiteral("Resultat")},
        {QStringLiteral("PreisG"), QStringLiteral("Preis")}};
    const QSqlRecord spalten = m_gruppenModell->record();
    // All columns are hidden first, then the six listed ones are shown with short titles. A column
    // the query did not return is skipped.
    for (int spalte = 0; spalte < spalten.count(); ++spalte)
        m_gruppenGrid->setColumnHidden(spalte, true);
    for (const auto& [name, titel] : sichtbar) {
        const int spalte = spalten.indexOf(name);
        if (spalte < 0)
            continue;
        m_gruppenGrid->setColumnHidden(spalte, false);
        m_gruppenModell->setHeaderData(spalte, Qt::Horizontal, titel);
    }
}

// The match is a case-insensitive prefix: "ad" selects the first row starting "Adler". An empty
// name matches the first row. With no match the selection stays as it was.
void TSFGruppen::PositioniereAufName(const QString& name)
{
    const int anzahl = m_gruppenModell->anzahlZeilen();
    for (int zeile = 0; zeile < anzahl; ++zeile) {
        if (m_gruppenModell->wert(zeile, QStringLiteral("GruppenNameG")).toString().startsWith(name,
                                                                                             Qt::CaseInsensitive)) {
            m_gruppenGrid->selectRow(zeile);
            return;
        }
    }
}

void TSFGruppen::DBGridGruppenDblClick()
{
    // Without a current cell the double-click does nothing.
    const QModelIndex aktuell = m_gruppenGrid->currentIndex();
    if (!aktuell.isValid())
        return;
    m_schuetzen.fuehreAus([&] { LadeGruppe(aktuell.row()); });
}

void TSFGruppen::LadeGruppe(int zeile)
{
    ZeigeGruppe([this, zeile](const char* spalte) { return m_gruppenModell->wert(zeile, QLatin1String(spalte)); });
}

// The group is read by the key condition from bedingungG. Without a matching row it returns false
// and leaves the fields unchanged.
bool TSFGruppen::LadeGruppeAusDatenbank(const GruppenSchluessel& gruppe)
{
    SqlQuery abfrage(m_schuetzen.datenbank());
    abfrage.add(QStringLiteral("SELECT * FROM Gruppen WHERE ") + gruppe.bedingungG() + QStringLiteral(" ;"));
    abfrage.open();
    if (!abfrage.next())
        return false;
    ZeigeGruppe([&abfrage](const char* spalte) { return abfrage.value(QLatin1String(spalte)); });
    return true;
}

// The accessor hides where the values come from, so grid rows and query rows fill the fields the
// same way.
void TSFGruppen::ZeigeGruppe(const std::function<QVariant(const char*)>& wert)
{
    auto* arten = control<QComboBox>("GruppenArt");
    const QString art = wert("GruppenArtG").toString();
    // When the stored type differs, the combo is switched and the categories refilled before the
    // category is looked up below. An unknown type gives index -1. An unknown category keeps the
    // current selection.
    if (arten->currentText() != art) {
        arten->setCurrentIndex(arten->findText(art));
        if (const auto gelesen = LeseGruppenArt(m_schuetzen.datenbank(), art))
            FuelleKategorien(*gelesen);
    }
    feld("GruppeName")->setText(wert("GruppenNameG").toString());
    feld("VereinOrt")->setText(wert("VereinOrtG").toString());
    feld("VereinName")->setText(wert("VereinNameG").toString());
    feld("AnzahlSchuetzen")->setText(wert("AnzahlSchuetzenG").toString());
    feld("MaxSchuetzen")->setText(wert("MaxSchuetzenG").toString());
    // The result is written with m_dezimalen decimals, as set by OeffneFuerStich.
    feld("Resultat")->setText(GruppenZahl(wert("ResultatG").toString().toDouble(), m_dezimalen));
    feld("Rangfolge")->setText(wert("RangfolgeNrG").toString());
    auto* kategorien = control<QComboBox>("WaffenKategorie");
    if (const int index = kategorien->findText(wert("KategorieG").toString()); index >= 0)
        kategorien->setCurrentIndex(index);
    feld("Einzelresultate")->setText(wert("EinzelresultateG").toString());
    feld("Tiefschuesse")->setText(wert("TiefschuesseG").toString());
    const QString streich = wert("StreichresultateG").toString();
    // An empty strike-result value is shown as "0", matching LeereMaske.
    feld("Streichresultate")->setText(streich.isEmpty() ? QStringLiteral("0") : streich);
    feld("Preis")->setText(wert("PreisG").toString());
    feld("Bemerkungen")->setText(wert("BemerkungenG").toString());
    const QString chef = wert("GruppenChefNr").toString();
    feld("GruppenChefNr")->setText(chef);
    FuelleChef(chef);
    LadeMitglieder(false);
}

// The fields are cleared first, so an empty or unknown chief number leaves the chief fields empty.
// A found row fills the seven fields from the matching SFSchuetzen columns.
void TSFGruppen::FuelleChef(const QString& nr)
{
    LeereChef();
    if (nr.isEmpty())
        return;
    SqlQuery abfrage(m_schuetzen.datenbank());
    abfrage.add(QStringLiteral("SELECT * FROM SFSchuetzen WHERE Nr = ") + sqlText(nr) + QStringLiteral(" ;"));
    abfrage.open();
    if (!abfrage.next())
        return;
    const std::pair<const char*, const char*> felder[] = {
        {"ChefName", "Name"}, {"ChefVorname", "Vorname"}, {"ChefJahrgang", "Jahrgang"}, {"ChefStrasse", "Strasse"},
        {"ChefPLZ", "PLZ"},   {"ChefOrt", "Ort"},         {"ChefMail", "Mail"}};
    for (const auto& [name, spalte] : felder)
        feld(name)->setText(abfrage.value(QLatin1String(spalte)).toString());
}

void TSFGruppen::LeereChef()
{
    for (const char* name :
         {"ChefName", "ChefVorname", "ChefJahrgang", "ChefStrasse", "ChefPLZ", "ChefOrt", "ChefMail"})
        feld(name)->clear();
    for (QLineEdit* adresse : std::as_const(m_chefGeaendert))
        adresse->setStyleSheet(QString());
    m_chefGeaendert.clear();
}

// Club and type stay. Group fields are emptied and counters set to "0", then the members and the
// club's list are reloaded. The list reload selects its first row, because the name is now empty.
void TSFGruppen::LeereMaske()
{
    for (const char* name : {"GruppeName", "Preis", "Bemerkungen", "GruppenChefNr", "Einzelresultate"})
        feld(name)->clear();
    control<QLabel>("AnzahlRecords")->clear();
    LeereChef();
    for (const char* name : {"AnzahlSchuetzen", "Streichresultate", "Resultat", "Tiefschuesse"})
        feld(name)->setText(QStringLiteral("0"));
    LadeMitglieder(false);
    LadeGruppenListe();
}

void TSFGruppen::ButtonClearClick()
{
    m_schuetzen.fuehreAus([this] { LeereMaske(); });
    feld("GruppeName")->setFocus();
}

// All three of shooter number, club place and club name are needed. The first membership in type
// order is taken. The method gives up if the group list is empty or the type is not in the combo.
// After a type change the list is reloaded before the name is selected and the group is read from
// the database.
void TSFGruppen::HoleGruppeDesSchuetzen(const QString& nr)
{
    LeereChef();
    const GruppenSchluessel aktuell = schluessel();
    if (nr.isEmpty() || aktuell.vereinOrt.isEmpty() || aktuell.vereinName.isEmpty())
        return;
    SqlQuery abfrage(m_schuetzen.datenbank());
    abfrage.add(QStringLiteral("SELECT * FROM GruppenSchuetzen WHERE VereinOrtGS = %1 AND VereinNameGS = %2 AND "
                               "SchuetzeNrGS = %3 ORDER BY GruppenArtGS ;")
                    .arg(sqlText(aktuell.vereinOrt), sqlText(aktuell.vereinName), sqlText(nr)));
    abfrage.open();
    if (!abfrage.next() || m_gruppenModell->anzahlZeilen() == 0)
        return;
    const QString art = abfrage.value(QStringLiteral("GruppenArtGS")).toString();
    auto* arten = control<QComboBox>("GruppenArt");
    const int index = arten->findText(art);
    if (index < 0)
        return;
    const QString name = abfrage.value(QStringLiteral("GruppenNameGS")).toString();
    if (index != arten->currentIndex()) {
        arten->setCurrentIndex(index);
        GruppenArtChange();
    }
    feld("GruppeName")->setText(name);
    PositioniereAufName(name);
    LadeGruppeAusDatenbank({name, art, aktuell.vereinOrt, aktuell.vereinName});
}

// F8 builds one condition from the focused field and searches groups of every club. An empty or
// "0" result finds groups without results, and any other text finds groups with results. For other
// widgets only the count label is refreshed.
void TSFGruppen::Schnellsuche(QWidget* fokus)
{
    QString bedingung;
    if (fokus == feld("Resultat")) {
        const QString text = feld("Resultat")->text();
        bedingung = text.isEmpty() || text == QLatin1String("0") ? QStringLiteral("ResultatG = 0")
                                                                 : QStringLiteral("ResultatG > 0");
    } else if (fokus == feld("GruppeName")) {
        bedingung = QStringLiteral("GruppenNameG = ") + sqlText(feld("GruppeName")->text());
    } else if (fokus == control<QComboBox>("GruppenArt")) {
        bedingung = QStringLiteral("GruppenArtG = ") + sqlText(control<QComboBox>("GruppenArt")->currentText());
    } else if (fokus == control<QComboBox>("WaffenKategorie")) {
        bedingung = QStringLiteral("KategorieG = ") + sqlText(control<QComboBox>("WaffenKategorie")->currentText());
    }
    m_schuetzen.fuehreAus([&] {
        if (bedingung.isEmpty()) {
            control<QLabel>("AnzahlRecords")->setText(QString::number(m_gruppenModell->anzahlZeilen()));
            return;
        }
        ZeigeGruppen(QStringLiteral("SELECT * FROM Gruppen WHERE ") + bedingung
                     + QStringLiteral(" ORDER BY VereinOrtG, VereinNameG, GruppenNameG ;"));
    });
}

bool TSFGruppen::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(objekt);
        // A key that TasteGedrueckt handles is consumed and does not reach the widget.
        if (widget && TasteGedrueckt(widget, static_cast<QKeyEvent*>(ereignis)))
            return true;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

bool TSFGruppen::TasteGedrueckt(QWidget* fokus, QKeyEvent* taste)
{
    // F5, F6, F8 and F11 work from any field. F6 moves focus to the registration window's
    // Bemerkungen field and closes this window.
    switch (taste->key()) {
    case Qt::Key_F5:
        ButtonSpeichernClick();
        return true;
    case Qt::Key_F6:
        if (auto* bemerkungen = m_schuetzen.findChild<QLineEdit*>(QStringLiteral("Bemerkungen")))
            bemerkungen->setFocus();
        close();
        return true;
    case Qt::Key_F8:
        Schnellsuche(fokus);
        return true;
    case Qt::Key_F11:
        ButtonClearClick();
        return true;
    default:
        break;
    }
    // The remaining shortcuts apply only when the member grid or its viewport has focus.
    const bool inMitgliedern = fokus == m_mitgliederGrid || fokus == m_mitgliederGrid->viewport();
    if (!inMitgliedern)
        return false;
    if (taste->key() == Qt::Key_F7) {
        ChefMarkieren();
        return true;
    }
    if (taste->key() == Qt::Key_Delete) {
        MitgliedEntfernen();
        return true;
    }
    if (taste->modifiers() & Qt::ControlModifier) {
        static const QString waffenTasten = QStringLiteral("2379CFKMORS");
        const int key = taste->key();
        // Key codes from 0x10000 up are special keys, not characters, and are ignored. Letters are
        // upper-cased, so Ctrl with a lowercase or uppercase letter gives the same character.
        const QChar zeichen = key < 0x10000 ? QChar(key).toUpper() : QChar();
        if (!zeichen.isNull() && waffenTasten.contains(zeichen)) {
            MitgliedWaffeSetzen(zeichen);
            return true;
        }
    }
    return false;
}

// The clubs window: its controls, the language, the two lists and the
// competition choice that the outputs share.
#include "vereine/TSFVereine.h"

#include "registrierung/TSFSchuetzen.h"
#include "vereine/TSFAnmeldungen.h"

#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "liste/TSFList.h"
#include "text/Konverter.h"
#include "ui/Dialoge.h"
#include "ui/FuehreAus.h"
#include "ui/MaskenBausteine.h"
#include "ui/RollMaske.h"
#include "ui/SprachAnwendung.h"
#include "ui/LeseListe.h"
#include "ui/SqlGridModell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>

// The desk window is the parent, but Qt::Window gives this its own window; it stays hidden until
// shown.
TSFVereine::TSFVereine(TSFSchuetzen& schuetzen)
    : QWidget(&schuetzen, Qt::Window)
    , m_schuetzen(schuetzen)
{
    setObjectName(QStringLiteral("TSFVereine"));
    setWindowTitle(QStringLiteral("Vereine"));
    baueMaske();
    // The registrations window must exist before any language refresh, because
    // ZeigeFelderInSpracheAn passes the refresh on to it.
    m_anmeldungen = new TSFAnmeldungen(schuetzen, this);
    verbinde();
    hide();
}

void TSFVereine::baueMaske()
{
    QWidget* w = new QWidget;
    w->setFixedSize(1000, 700);
    new RollMaske(this, w, RollMaske::Lage::Gemerkt);
    // Each caption with the language entry that replaces it.
    const auto beschriftet = [this](QWidget* widget, int eintrag, const QString& eingebaut) {
        return m_beschriftungen.merke(widget, eintrag, eingebaut);
    };
    // Each entry holds the label's object name, the language entry, the built-in caption, the
    // field's object name, y, field width and maximum length. The rows are 26 pixels apart,
    // starting at y 8.
    const std::tuple<const char*, int, const char*, const char*, int, int, int> felder[] = {
        {"LabelVereinName", 806, "Vereinsbezeichnung (z.B. Schützengesellschaft)", "VereinName", 8, 300, 80},
        {"LabelVereinOrt", 807, "Ort", "VereinOrt", 34, 200, 80},
        {"LabelKurzform", 808, "Kurzform (z.B. SG)", "Kurzform", 60, 100, 40},
        {"LabelSSVNr", 809, "SSV-Sektions-Nr.", "SSVNr", 86, 120, 20},
        {"LabelKanton", 774, "Kanton", "Kanton", 112, 60, 10},
        {"LabelZuHanden", 810, "Zu Handen", "ZuHanden", 138, 300, 80},
        {"LabelStrasse", 356, "Strasse", "Strasse", 164, 300, 80},
        {"LabelPLZ", 811, "PLZ", "PLZ", 190, 60, 10},
        {"LabelOrt", 812, "Ort (Adresse)", "Ort", 216, 240, 80},
        {"LabelMail", 487, "Mail", "Mail", 242, 300, 80},
        {"LabelTelP", 813, "Telefon P", "TelP", 268, 160, 40},
        {"LabelTelG", 814, "Telefon G", "TelG", 294, 160, 40},
        {"LabelBemerkungen", 450, "Bemerkungen", "Bemerkungen", 320, 300, 200},
    };
    for (const auto& [label, eintrag, text, name, y, breite, laenge] : felder) {
        // The label sits 2 pixels lower than its 22-pixel field so that their texts line up.
        beschriftet(mitText<QLabel>(w, label, QString::fromUtf8(text), 8, y + 2, 246, 18), eintrag,
                    QString::fromUtf8(text));
        // The maximum length caps what can be typed, for example 10 characters for Kanton and 200
        // for Bemerkungen.
        platziere<QLineEdit>(w, name, 260, y, breite, 22)->setMaxLength(laenge);
    }
    const std::tuple<const char*, int, const char*, const char*, int> kategorien[] = {
        {"LabelKat300m", 815, "Kat. 300m", "Kat300mG", 8},   {"LabelKat50mP", 816, "Kat. 50m P", "Kat50mP", 88},
        {"LabelKat25mP", 817, "Kat. 25m P", "Kat25mP", 168}, {"LabelKat50mG", 818, "Kat. 50m G", "Kat50mG", 248},
        {"LabelKat10mG", 819, "Kat. 10m G", "Kat10mG", 328}, {"LabelKat10mP", 820, "Kat. 10m P", "Kat10mP", 408},
    };
    // The six category fields stand in one row at y 366, 80 pixels apart, each taking at most 4
    // characters.
    for (const auto& [label, eintrag, text, name, x] : kategorien) {
        beschriftet(mitText<QLabel>(w, label, QString::fromUtf8(text), x, 348, 76, 18), eintrag,
                    QString::fromUtf8(text));
        platziere<QLineEdit>(w, name, x, 366, 60, 22)->setMaxLength(4);
    }
    beschriftet(mitText<QCheckBox>(w, "CheckBoxStammsektion", QStringLiteral("Stammsektion"), 488, 366, 140, 22), 821,
                QStringLiteral("Stammsektion"));

    // The buttons in a column right of the fields: none covers a field.
    constexpr int spalte = 640;
    constexpr int spaltenBreite = 350;
    // Each entry holds the object name, language entry, caption, y, x offset within the column and
    // width. The first six buttons form two columns of three, at offsets 0 and 180.
    const std::tuple<const char*, int, const char*, int, int, int> knoepfe[] = {
        {"ButtonSpeichern", 453, "Speichern  [F5]", 8, 0, 170},
        {"ButtonLeeren", 822, "Leeren / Neuer Eintrag  [F11]", 36, 0, 170},
        {"ButtonLoeschen", 481, "Löschen", 64, 0, 170},
        {"ButtonEtikette", 823, "Adressetikette drucken", 8, 180, 170},
        {"ButtonAlleEtiketten", 824, "Etiketten für alle Vereine drucken", 36, 180, 170},
        {"ButtonSuchen", 471, "Such-Anfrage stellen", 64, 180, 170},
        {"ButtonAlleVereineAktualisieren", 825, "Vorhandene Vereine aus VVA aktualisieren", 100, 0, spaltenBreite},
        {"ButtonAlleNeuRechnen", 826, "Alle Schützen neu rechnen", 128, 0, spaltenBreite},
        {"ButtonVereinsResBerechnen", 827, "Vereinsresultate berechnen für Stich:", 164, 0, 220},
        {"ButtonVereinsRangliste", 828, "Vereinsrangliste für diesen Stich", 192, 0, spaltenBreite},
        {"ButtonRanglisteProVerein", 829, "Einzelrangliste pro Verein drucken", 220, 0, spaltenBreite},
        {"ButtonPresserangliste", 830, "Presserangliste für diesen Stich speichern", 248, 0, spaltenBreite},
        {"ButtonStatistik", 831, "Statisktik für diesen Stich drucken", 276, 0, spaltenBreite},
        {"ButtonStatistikDatum", 832, "Statisktik für diesen Stich für Datum:", 304, 0, 240},
        {"ButtonGesamtStatistik", 833, "Gesamt-Statisktik über alle Stiche drucken", 332, 0, spaltenBreite},
        {"ButtonOPCSV", 834, "CSV-Importdatei für VVA mit OP/FS-Daten erzeugen", 360, 0, spaltenBreite},
    };
    for (const auto& [name, eintrag, text, y, x, breite] : knoepfe)
        beschriftet(mitText<QPushButton>(w, name, QString::fromUtf8(text), spalte + x, y, breite, 24), eintrag,
                    QString::fromUtf8(text));
    // The choice sits right of the 220-wide "Vereinsresultate" button, from x 866 with width 124,
    // so it ends at 990, the right edge of the column (640 + 350).
    m_stiche = platziere<QComboBox>(w, "StichName", spalte + 226, 164, spaltenBreite - 226, 24);
    // The date field likewise runs from 886 (640 + 246) to 990, right of its 240-wide button.
    platziere<QLineEdit>(w, "StatistikDatum", spalte + 246, 304, spaltenBreite - 246, 24)->setMaxLength(10);

    // These three captions and the list button get no language entry here, because
    // ZeigeListenModus sets their texts by list mode.
    mitText<QLabel>(w, "LabelListe", QStringLiteral("Vereine des Festes"), 8, 404, 160, 18);
    beschriftet(mitText<QLabel>(w, "LabelMausklick2", QStringLiteral("(Doppelklick oder max. 3"), 8, 424, 170, 18),
                401, QStringLiteral("(Doppelklick oder max. 3"));
    beschriftet(mitText<QLabel>(w, "LabelMausklick3", QStringLiteral("Buchst. in Ort eingeben)"), 8, 442, 170, 18),
                836, QStringLiteral("Buchst. in Ort eingeben)"));
    mitText<QLabel>(w, "LabelMausklick", QStringLiteral("Eintrag auswählen      ==>"), 8, 462, 170, 18);
    mitText<QPushButton>(w, "ButtonListenArt", QStringLiteral("Verein aus VVA laden -->"), 8, 490, 172, 24);
    beschriftet(mitText<QPushButton>(w, "ButtonAnmeldungen", QStringLiteral("Anmeldungen"), 8, 522, 172, 24), 1130,
                QStringLiteral("Anmeldungen"));
    m_grid = platziere<QTableView>(w, "DBGridSF", 184, 404, 808, 288);
    m_liste = richteLeseListeEin(m_grid);
    erlaubeSortieren(m_grid);
    // A new form starts with Kurzform "SG" and 0 in each category.
    feld("Kurzform")->setText(QStringLiteral("SG"));
    for (const char* kat : {"Kat300mG", "Kat50mP", "Kat25mP", "Kat50mG", "Kat10mG", "Kat10mP"})
        feld(kat)->setText(QStringLiteral("0"));
}

void TSFVereine::verbinde()
{
    // Buttons are looked up by the object names given in baueMaske, so each name here must match
    // one there exactly.
    const std::pair<const char*, void (TSFVereine::*)()> knoepfe[] = {
        {"ButtonSpeichern", &TSFVereine::ButtonSpeichernClick},
        {"ButtonLeeren", &TSFVereine::ButtonLeerenClick},
        {"ButtonLoeschen", &TSFVereine::ButtonLoeschenClick},
        {"ButtonListenArt", &TSFVereine::ButtonListenArtClick},
        {"ButtonAlleVereineAktualisieren", &TSFVereine::ButtonAlleVereineAktualisierenClick},
        {"ButtonAlleNeuRechnen", &TSFVereine::ButtonAlleNeuRechnenClick},
        {"ButtonEtikette", &TSFVereine::ButtonEtiketteClick},
        {"ButtonAlleEtiketten", &TSFVereine::ButtonAlleEtikettenClick},
        {"ButtonSuchen", &TSFVereine::ButtonSuchenClick},
        {"ButtonVereinsResBerechnen", &TSFVereine::ButtonVereinsResBerechnenClick},
        {"ButtonVereinsRangliste", &TSFVereine::ButtonVereinsRanglisteClick},
        {"ButtonRanglisteProVerein", &TSFVereine::ButtonRanglisteProVereinClick},
        {"ButtonPresserangliste", &TSFVereine::ButtonPresseranglisteClick},
        {"ButtonStatistik", &TSFVereine::ButtonStatistikClick},
        {"ButtonStatistikDatum", &TSFVereine::ButtonStatistikDatumClick},
        {"ButtonGesamtStatistik", &TSFVereine::ButtonGesamtStatistikClick},
        {"ButtonOPCSV", &TSFVereine::ButtonOPCSVClick},
        {"ButtonAnmeldungen", &TSFVereine::ButtonAnmeldungenClick},
    };
    for (const auto& [name, handler] : knoepfe)
        connect(findChild<QPushButton*>(QLatin1String(name)), &QPushButton::clicked, this, handler);
    connect(m_grid, &QTableView::doubleClicked, this, &TSFVereine::DBGridSFDblClick);
    // A club taken over from the desk's VVA side arrives through this signal.
    connect(&m_schuetzen, &TSFSchuetzen::VVAVereinUebernehmen, this, &TSFVereine::UebernimmVVAVerein);
    // findChildren searches all levels, so every line edit in the form gets the F5/F11 handling,
    // and the place field also gets the type-ahead search.
    for (QLineEdit* eingabe : findChildren<QLineEdit*>())
        eingabe->installEventFilter(this);
}

void TSFVereine::showEvent(QShowEvent* ereignis)
{
    ZeigeFelderInSpracheAn();
    // Each showing starts with the festival's clubs, not the VVA list.
    m_vvaModus = false;
    LadeVereinsListe();
    LadeStiche();
    QWidget::showEvent(ereignis);
}

bool TSFVereine::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // F5 saves and F11 clears in any line edit; returning true keeps the key from reaching the
    // edit.
    if (ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_F5) {
            ButtonSpeichernClick();
            return true;
        }
        if (taste == Qt::Key_F11) {
            ButtonLeerenClick();
            return true;
        }
    } else if (ereignis->type() == QEvent::KeyRelease && objekt == feld("VereinOrt")) {
        const QString getippt = static_cast<QKeyEvent*>(ereignis)->text();
        const QString ort = text("VereinOrt");
        if (getippt.size() == 1 && getippt.at(0).isLetter() && getippt.at(0).unicode() < 128 && ort.size() <= 3)
            PositioniereAufOrt(ort);
    }
    return QWidget::eventFilter(objekt, ereignis);
}

// The first row whose place starts with the typed text, ignoring case, is selected and scrolled
// into view. Because the list is in place order, this is the alphabetically first match. Without a
// match the selection stays.
void TSFVereine::PositioniereAufOrt(const QString& anfang)
{
    const int anzahl = m_liste->anzahlZeilen();
    for (int zeile = 0; zeile < anzahl; ++zeile)
        if (m_liste->wert(zeile, QStringLiteral("VereinOrt")).toString().startsWith(anfang, Qt::CaseInsensitive)) {
            m_grid->selectRow(zeile);
            m_grid->scrollTo(m_liste->index(zeile, 0));
            return;
        }
}

void TSFVereine::ZeigeFelderInSpracheAn()
{
    const SprachTabelle& sprache = m_schuetzen.sprache();
    setWindowTitle(sprache.text(469, QStringLiteral("Vereine")));
    m_beschriftungen.wendeAn(sprache);
    ZeigeListenModus();
    m_anmeldungen->ZeigeFelderInSpracheAn();
}

void TSFVereine::ButtonAnmeldungenClick()
{
    m_anmeldungen->show();
    m_anmeldungen->raise();
    m_anmeldungen->activateWindow();
}

void TSFVereine::ZeigeListenModus()
{
    const SprachTabelle& s = m_schuetzen.sprache();
    // The widget is looked up by object name. A label or a button gets the text; a widget of any
    // other type is left unchanged.
    auto setze = [&](const char* name, int eintrag, const char* eingebaut) {
        auto* widget = findChild<QWidget*>(QLatin1String(name));
        const QString t = s.text(eintrag, QString::fromUtf8(eingebaut));
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(t);
        else if (auto* button = qobject_cast<QPushButton*>(widget))
            button->setText(t);
    };
    if (m_vvaModus) {
        setze("ButtonListenArt", 515, "<-- Vereine des Festes");
        setze("LabelListe", 504, "Vereine aus VVA");
        setze("LabelMausklick", 522, "Verein übernehmen    ==>");
    } else {
        setze("ButtonListenArt", 516, "Verein aus VVA laden -->");
        setze("LabelListe", 503, "Vereine des Festes");
        setze("LabelMausklick", 520, "Eintrag auswählen      ==>");
    }
}

void TSFVereine::LadeVereinsListe()
{
    fuehreAus([this] {
        // The VVA list leaves the column flags as the last festival load set them.
        if (m_vvaModus) {
            m_liste->lade(m_schuetzen.datenbank(),
                          QStringLiteral("SELECT * FROM VVAVereine ORDER BY VereinOrt, VereinName ;"));
            return;
        }
        m_liste->lade(m_schuetzen.datenbank(),
                      QStringLiteral("SELECT * FROM SFVereine ORDER BY VereinOrt, VereinName ;"));
        // Older festival databases lack these columns; saving leaves them out then.
        const QSqlRecord spalten = m_liste->record();
        // indexOf gives -1 for a column the record lacks, which leaves the flag false.
        m_hatStammsektion = spalten.indexOf(QStringLiteral("Stammsektion")) >= 0;
        m_hatKat50mG = spalten.indexOf(QStringLiteral("Kat50mG")) >= 0;
    });
}

void TSFVereine::LerneSpalten()
{
    SqlQuery query(m_schuetzen.datenbank());
    // One row is enough to learn the columns. Unlike LadeVereinsListe this runs outside fuehreAus,
    // so a database error reaches the caller.
    query.add(QStringLiteral("SELECT FIRST 1 * FROM SFVereine ;"));
    query.open();
    m_hatStammsektion = query.hasColumn(QStringLiteral("Stammsektion"));
    m_hatKat50mG = query.hasColumn(QStringLiteral("Kat50mG"));
}

void TSFVereine::ButtonListenArtClick()
{
    // The mode is switched first, so that the captions and the list load both follow the new mode.
    m_vvaModus = !m_vvaModus;
    ZeigeListenModus();
    LadeVereinsListe();
}

void TSFVereine::LadeStiche()
{
    // The chosen competition is remembered by name. If that name is gone after the reload,
    // findText gives -1 and no competition is chosen.
    const QString bisher = m_stiche->currentText();
    // The choice is emptied before reading, so after a failed read it stays empty.
    m_stiche->clear();
    fuehreAus([this] {
        SqlQuery query(m_schuetzen.datenbank());
        query.add(QStringLiteral("SELECT * FROM StichDefinitionen ORDER BY StichNr ;"));
        query.open();
        while (query.next())
            m_stiche->addItem(query.value(QStringLiteral("StichName")).toString());
    });
    m_stiche->setCurrentIndex(m_stiche->findText(bisher));
}

std::optional<TSFVereine::Stich> TSFVereine::gewaehlterStich()
{
    const QString name = m_stiche->currentText();
    // Without a chosen competition the user is told and no competition is returned.
    if (name.isEmpty()) {
        Dialoge::aktuell().fehler(QStringLiteral("Bitte geben Sie den Stich an"));
        return std::nullopt;
    }
    SqlQuery query(m_schuetzen.datenbank());
    query.add(QStringLiteral("SELECT * FROM StichDefinitionen WHERE StichName = ") + sqlText(name)
              + QStringLiteral(" ;"));
    query.open();
    // A name no longer in StichDefinitionen returns no competition, without a message.
    if (!query.next())
        return std::nullopt;
    // A null column becomes the given replacement: 0 for the fee values and 1 for MaxAnzahlDoppel.
    auto zahl = [&](const char* spalte, double ersatz) {
        const QVariant wert = query.value(QString::fromLatin1(spalte));
        return wert.isNull() ? ersatz : wert.toDouble();
    };
    Stich s;
    s.name = name;
    s.nr = query.value(QStringLiteral("StichNr")).toInt();
    s.distanz = query.value(QStringLiteral("Distanz")).toString();
    s.pflichtTabelle = query.value(QStringLiteral("PflichtTabelle")).toString();
    s.doppelGeld = zahl("DoppelGeld", 0);
    s.doppelGeldOhneMun = zahl("DoppelGeldOhneMun", 0);
    s.reduktionJunioren = zahl("ReduktionJunioren", 0);
    // The cast drops any fraction: 2.7 becomes 2.
    s.maxAnzahlDoppel = static_cast<int>(zahl("MaxAnzahlDoppel", 1));
    return s;
}

TSFList& TSFVereine::liste()
{
    // The first TSFList among the desk window's children is used, and it is dereferenced without a
    // check.
    return *m_schuetzen.findChild<TSFList*>();
}

bool TSFVereine::fuehreAus(const std::function<void()>& operation)
{
    return ::fuehreAus(operation);
}

QLineEdit* TSFVereine::feld(const char* name) const
{
    // Fields are found by object name at each call; text() dereferences the result directly, so
    // the name must exist.
    return findChild<QLineEdit*>(QLatin1String(name));
}

QString TSFVereine::text(const char* name) const
{
    return feld(name)->text();
}

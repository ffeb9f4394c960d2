// The clubs window: its controls, the language, the two lists and the
// competition choice that the outputs share.
#include "vereine/TSFVereine.h"

#include "registrierung/TSFSchuetzen.h"

#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "liste/TSFList.h"
#include "text/Konverter.h"
#include "ui/Dialoge.h"
#include "ui/FensterLage.h"
#include "ui/FuehreAus.h"
#include "ui/MaskenBausteine.h"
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

TSFVereine::TSFVereine(TSFSchuetzen& schuetzen)
    : QWidget(&schuetzen, Qt::Window)
    , m_schuetzen(schuetzen)
{
    setObjectName(QStringLiteral("TSFVereine"));
    setWindowTitle(QStringLiteral("Vereine"));
    baueMaske();
    verbinde();
    merkeFensterLage(this);
    hide();
}

void TSFVereine::baueMaske()
{
    setFixedSize(1000, 700);
    QWidget* w = this;
    const std::tuple<const char*, const char*, const char*, int, int, int, int> felder[] = {
        {"LabelVereinName", "Vereinsbezeichnung (z.B. Schützengesellschaft)", "VereinName", 8, 8, 300, 80},
        {"LabelVereinOrt", "Ort", "VereinOrt", 8, 34, 200, 80},
        {"LabelKurzform", "Kurzform (z.B. SG)", "Kurzform", 8, 60, 100, 40},
        {"LabelSSVNr", "SSV-Sektions-Nr.", "SSVNr", 8, 86, 120, 20},
        {"LabelKanton", "Kanton", "Kanton", 8, 112, 60, 10},
        {"LabelZuHanden", "Zu Handen", "ZuHanden", 8, 138, 300, 80},
        {"LabelStrasse", "Strasse", "Strasse", 8, 164, 300, 80},
        {"LabelPLZ", "PLZ", "PLZ", 8, 190, 60, 10},
        {"LabelOrt", "Ort (Adresse)", "Ort", 8, 216, 240, 80},
        {"LabelMail", "Mail", "Mail", 8, 242, 300, 80},
        {"LabelTelP", "Telefon P", "TelP", 8, 268, 160, 40},
        {"LabelTelG", "Telefon G", "TelG", 8, 294, 160, 40},
        {"LabelBemerkungen", "Bemerkungen", "Bemerkungen", 8, 320, 300, 200},
    };
    for (const auto& [label, text, name, x, y, breite, laenge] : felder) {
        mitText<QLabel>(w, label, QString::fromUtf8(text), x, y + 2, 246, 18);
        platziere<QLineEdit>(w, name, x + 252, y, breite, 22)->setMaxLength(laenge);
    }
    const std::tuple<const char*, const char*, const char*, int> kategorien[] = {
        {"LabelKat300m", "Kat. 300m", "Kat300mG", 8},   {"LabelKat50mP", "Kat. 50m P", "Kat50mP", 88},
        {"LabelKat25mP", "Kat. 25m P", "Kat25mP", 168}, {"LabelKat50mG", "Kat. 50m G", "Kat50mG", 248},
        {"LabelKat10mG", "Kat. 10m G", "Kat10mG", 328}, {"LabelKat10mP", "Kat. 10m P", "Kat10mP", 408},
    };
    for (const auto& [label, text, name, x] : kategorien) {
        mitText<QLabel>(w, label, QString::fromUtf8(text), x, 348, 76, 18);
        platziere<QLineEdit>(w, name, x, 366, 60, 22)->setMaxLength(4);
    }
    mitText<QCheckBox>(w, "CheckBoxStammsektion", QStringLiteral("Stammsektion"), 488, 366, 140, 22);

    mitText<QPushButton>(w, "ButtonSpeichern", QStringLiteral("Speichern  [F5]"), 640, 8, 170, 24);
    mitText<QPushButton>(w, "ButtonLeeren", QStringLiteral("Clear / Neuer Eintrag  [F11]"), 640, 36, 170, 24);
    mitText<QPushButton>(w, "ButtonLoeschen", QStringLiteral("Löschen"), 640, 64, 170, 24);
    mitText<QPushButton>(w, "ButtonEtikette", QStringLiteral("Adressetikette drucken"), 820, 8, 170, 24);
    mitText<QPushButton>(w, "ButtonAlleEtiketten", QStringLiteral("Etiketten für alle Vereine drucken"), 820, 36, 170,
                         24);
    mitText<QPushButton>(w, "ButtonSuchen", QStringLiteral("Such-Anfrage stellen"), 820, 64, 170, 24);
    mitText<QPushButton>(w, "ButtonAlleVereineAktualisieren",
                         QStringLiteral("Vorhandene Vereine aus VVA aktualisieren"), 640, 100, 350, 24);
    mitText<QPushButton>(w, "ButtonAlleNeuRechnen", QStringLiteral("Alle Schützen neu rechnen"), 640, 128, 350, 24);

    mitText<QPushButton>(w, "ButtonVereinsResBerechnen", QStringLiteral("Vereinsresultate berechnen für Stich:"), 480,
                         164, 250, 24);
    m_stiche = platziere<QComboBox>(w, "StichName", 740, 164, 250, 24);
    mitText<QPushButton>(w, "ButtonVereinsRangliste", QStringLiteral("Vereinsrangliste für diesen Stich"), 480, 192,
                         250, 24);
    mitText<QPushButton>(w, "ButtonRanglisteProVerein", QStringLiteral("Einzelrangliste pro Verein drucken"), 740, 192,
                         250, 24);
    mitText<QPushButton>(w, "ButtonPresserangliste", QStringLiteral("Presserangliste für diesen Stich speichern"), 480,
                         220, 250, 24);
    mitText<QPushButton>(w, "ButtonStatistik", QStringLiteral("Statisktik für diesen Stich drucken"), 740, 220, 250,
                         24);
    mitText<QPushButton>(w, "ButtonStatistikDatum", QStringLiteral("Statisktik für diesen Stich für Datum:"), 480, 248,
                         250, 24);
    platziere<QLineEdit>(w, "StatistikDatum", 740, 248, 100, 24)->setMaxLength(10);
    mitText<QPushButton>(w, "ButtonGesamtStatistik", QStringLiteral("Gesamt-Statisktik über alle Stiche drucken"), 480,
                         276, 250, 24);
    mitText<QPushButton>(w, "ButtonOPCSV", QStringLiteral("CSV-Importdatei für VVA mit OP/FS-Daten erzeugen"), 740, 276,
                         258, 24);

    mitText<QLabel>(w, "LabelListe", QStringLiteral("Vereine des Festes"), 8, 404, 160, 18);
    mitText<QLabel>(w, "LabelMausklick2", QStringLiteral("(Doppelklick oder max. 3"), 8, 424, 160, 18);
    mitText<QLabel>(w, "LabelMausklick3", QStringLiteral("Buchst. in Ort eingeben)"), 8, 442, 160, 18);
    mitText<QLabel>(w, "LabelMausklick", QStringLiteral("Eintrag auswählen      ==>"), 8, 462, 160, 18);
    mitText<QPushButton>(w, "ButtonListenArt", QStringLiteral("Verein aus VVA laden -->"), 8, 490, 172, 24);
    m_grid = platziere<QTableView>(w, "DBGridSF", 184, 404, 808, 288);
    m_liste = richteLeseListeEin(m_grid);
    erlaubeSortieren(m_grid);
    feld("Kurzform")->setText(QStringLiteral("SG"));
    for (const char* kat : {"Kat300mG", "Kat50mP", "Kat25mP", "Kat50mG", "Kat10mG", "Kat10mP"})
        feld(kat)->setText(QStringLiteral("0"));
}

void TSFVereine::verbinde()
{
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
    };
    for (const auto& [name, handler] : knoepfe)
        connect(findChild<QPushButton*>(QLatin1String(name)), &QPushButton::clicked, this, handler);
    connect(m_grid, &QTableView::doubleClicked, this, &TSFVereine::DBGridSFDblClick);
    connect(&m_schuetzen, &TSFSchuetzen::VVAVereinUebernehmen, this, &TSFVereine::UebernimmVVAVerein);
    for (QLineEdit* eingabe : findChildren<QLineEdit*>())
        eingabe->installEventFilter(this);
}

void TSFVereine::showEvent(QShowEvent* ereignis)
{
    ZeigeFelderInSpracheAn();
    m_vvaModus = false;
    LadeVereinsListe();
    LadeStiche();
    QWidget::showEvent(ereignis);
}

bool TSFVereine::eventFilter(QObject* objekt, QEvent* ereignis)
{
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
    ZeigeListenModus();
}

void TSFVereine::ZeigeListenModus()
{
    const SprachTabelle& s = m_schuetzen.sprache();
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
        if (m_vvaModus) {
            m_liste->lade(m_schuetzen.datenbank(),
                          QStringLiteral("SELECT * FROM VVAVereine ORDER BY VereinOrt, VereinName ;"));
            return;
        }
        m_liste->lade(m_schuetzen.datenbank(),
                      QStringLiteral("SELECT * FROM SFVereine ORDER BY VereinOrt, VereinName ;"));
        // Older festival databases lack these columns; saving leaves them out then.
        const QSqlRecord spalten = m_liste->record();
        m_hatStammsektion = spalten.indexOf(QStringLiteral("Stammsektion")) >= 0;
        m_hatKat50mG = spalten.indexOf(QStringLiteral("Kat50mG")) >= 0;
    });
}

void TSFVereine::LerneSpalten()
{
    SqlQuery query(m_schuetzen.datenbank());
    query.add(QStringLiteral("SELECT FIRST 1 * FROM SFVereine ;"));
    query.open();
    m_hatStammsektion = query.hasColumn(QStringLiteral("Stammsektion"));
    m_hatKat50mG = query.hasColumn(QStringLiteral("Kat50mG"));
}

void TSFVereine::ButtonListenArtClick()
{
    m_vvaModus = !m_vvaModus;
    ZeigeListenModus();
    LadeVereinsListe();
}

void TSFVereine::LadeStiche()
{
    const QString bisher = m_stiche->currentText();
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
    if (name.isEmpty()) {
        Dialoge::aktuell().fehler(QStringLiteral("Bitte geben Sie den Stich an"));
        return std::nullopt;
    }
    SqlQuery query(m_schuetzen.datenbank());
    query.add(QStringLiteral("SELECT * FROM StichDefinitionen WHERE StichName = ") + sqlText(name)
              + QStringLiteral(" ;"));
    query.open();
    if (!query.next())
        return std::nullopt;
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
    s.maxAnzahlDoppel = static_cast<int>(zahl("MaxAnzahlDoppel", 1));
    return s;
}

TSFList& TSFVereine::liste()
{
    return *m_schuetzen.findChild<TSFList*>();
}

bool TSFVereine::fuehreAus(const std::function<void()>& operation)
{
    return ::fuehreAus(operation);
}

QLineEdit* TSFVereine::feld(const char* name) const
{
    return findChild<QLineEdit*>(QLatin1String(name));
}

QString TSFVereine::text(const char* name) const
{
    return feld(name)->text();
}

// The desk's window of the clubs' online registrations: their state by club,
// the take-over of one club or all, and the rows refused.
#include "vereine/TSFAnmeldungen.h"

#include "registrierung/TSFSchuetzen.h"

#include "anmeldung/AnmeldeStaende.h"
#include "anmeldung/AnmeldeTabellen.h"
#include "ui/FuehreAus.h"
#include "ui/MaskenBausteine.h"
#include "ui/RollMaske.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <iterator>
#include <utility>

namespace {

// The table's columns with their captions.
constexpr std::pair<int, const char*> spalten[] = {{359, "Verein"},     {1134, "Angemeldet"},
                                                   {1135, "Übernommen"}, {1136, "Offen"},
                                                   {1138, "Abgelehnt:"}, {1137, "Letzte Änderung"}};

} // namespace

// Qt::Window makes this a top-level window of its own although it has a parent. It stays hidden
// until the clubs window shows it.
TSFAnmeldungen::TSFAnmeldungen(TSFSchuetzen& schuetzen, QWidget* eltern)
    : QWidget(eltern, Qt::Window)
    , m_schuetzen(schuetzen)
{
    setObjectName(QStringLiteral("TSFAnmeldungen"));
    setWindowTitle(QStringLiteral("Anmeldungen"));
    baueMaske();
    hide();
}

void TSFAnmeldungen::baueMaske()
{
    QWidget* w = new QWidget;
    w->setFixedSize(760, 520);
    new RollMaske(this, w, RollMaske::Lage::Gemerkt);
    // The table is read-only and selects one whole row at a time. The club column stretches and
    // the number columns keep their width.
    m_staende = platziere<QTableWidget>(w, "GridAnmeldungen", 8, 8, 744, 280);
    m_staende->setColumnCount(int(std::size(spalten)));
    m_staende->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_staende->setSelectionMode(QAbstractItemView::SingleSelection);
    m_staende->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_staende->verticalHeader()->hide();
    m_staende->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Each captioned widget is recorded with its language entry and built-in text, so that
    // ZeigeFelderInSpracheAn can replace the captions later.
    const auto beschriftet = [this](auto* widget, int eintrag, const char* eingebaut) {
        return m_beschriftungen.merke(widget, eintrag, QString::fromUtf8(eingebaut));
    };
    m_vereinUebernehmen = beschriftet(
        mitText<QPushButton>(w, "ButtonVereinUebernehmen", QStringLiteral("Verein übernehmen"), 8, 296, 220, 24), 1131,
        "Verein übernehmen");
    m_alleUebernehmen = beschriftet(mitText<QPushButton>(w, "ButtonAlleUebernehmen",
                                                         QStringLiteral("Alle Vereine übernehmen"), 236, 296, 220, 24),
                                    1132, "Alle Vereine übernehmen");
    m_status = platziere<QLabel>(w, "LabelStatus", 464, 298, 288, 20);
    beschriftet(mitText<QLabel>(w, "LabelAbgelehnt", QStringLiteral("Abgelehnt:"), 8, 328, 200, 18), 1138,
                "Abgelehnt:");
    m_ablehnungen = platziere<QListWidget>(w, "ListeAbgelehnt", 8, 348, 744, 164);
    connect(m_vereinUebernehmen, &QPushButton::clicked, this, &TSFAnmeldungen::ButtonVereinUebernehmenClick);
    connect(m_alleUebernehmen, &QPushButton::clicked, this, &TSFAnmeldungen::ButtonAlleUebernehmenClick);
}

void TSFAnmeldungen::showEvent(QShowEvent* ereignis)
{
    // Captions and states are refreshed each time the window is shown, so a language change or a
    // registration made meanwhile appears at once.
    ZeigeFelderInSpracheAn();
    LadeStaende();
    QWidget::showEvent(ereignis);
}

void TSFAnmeldungen::ZeigeFelderInSpracheAn()
{
    const SprachTabelle& sprache = m_schuetzen.sprache();
    setWindowTitle(sprache.text(1130, QStringLiteral("Anmeldungen")));
    m_beschriftungen.wendeAn(sprache);
    QStringList titel;
    for (const auto& [eintrag, eingebaut] : spalten)
        titel << sprache.text(eintrag, QString::fromUtf8(eingebaut)).remove(QLatin1Char(':')).trimmed();
    m_staende->setHorizontalHeaderLabels(titel);
}

QString TSFAnmeldungen::schluessel(const Verein& verein)
{
    // Place and name together identify a club, so equal names in different places count apart. The
    // newline keeps place "A" with name "BC" apart from place "AB" with name "C".
    return verein.ort + QLatin1Char('\n') + verein.name;
}

void TSFAnmeldungen::LadeStaende()
{
    // The selection is remembered by row position, not by club, and restored after the reload.
    const int gewaehlt = m_staende->currentRow();
    QList<AnmeldeStand> staende;
    // A festival from before the online registration gets its tables here.
    if (!fuehreAus([&] {
            AnmeldeTabellen::ergaenze(m_schuetzen.datenbank());
            staende = LeseAnmeldeStaende(m_schuetzen.datenbank());
        }))
        return;
    // m_vereine is rebuilt in the table's row order, so a table row index picks the matching club
    // in the take-over.
    m_vereine.clear();
    m_staende->setRowCount(int(staende.size()));
    for (int zeile = 0; zeile < staende.size(); ++zeile) {
        const AnmeldeStand& stand = staende.at(zeile);
        m_vereine.append(stand.verein);
        // Refusal counts come from this window's memory of the last take-over, not from the
        // database. The cell stays empty for a club without recorded refusals.
        const auto abgelehnt = m_abgelehnt.constFind(schluessel(stand.verein));
        // "Offen" is registered minus taken over: 12 registered and 9 taken over give 3.
        const QString werte[] = {stand.verein.ort + QLatin1Char(' ') + stand.verein.name,
                                 QString::number(stand.angemeldet),
                                 QString::number(stand.uebernommen),
                                 QString::number(stand.angemeldet - stand.uebernommen),
                                 abgelehnt == m_abgelehnt.cend() ? QString() : QString::number(*abgelehnt),
                                 stand.geaendert.toString(QStringLiteral("dd.MM.yyyy hh:mm"))};
        for (int spalte = 0; spalte < int(std::size(werte)); ++spalte) {
            auto* zelle = new QTableWidgetItem(werte[spalte]);
            // Column 0, the club, stays left-aligned; all counts and the date are right-aligned.
            if (spalte > 0)
                zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_staende->setItem(zeile, spalte, zelle);
        }
    }
    // The old selection is restored only when that row still exists after the reload.
    if (gewaehlt >= 0 && gewaehlt < m_staende->rowCount())
        m_staende->selectRow(gewaehlt);
}

void TSFAnmeldungen::ButtonVereinUebernehmenClick()
{
    const int zeile = m_staende->currentRow();
    // Without a selected row nothing is taken over and no message is shown.
    if (zeile >= 0 && zeile < m_vereine.size())
        uebernimm(m_vereine.at(zeile));
}

void TSFAnmeldungen::ButtonAlleUebernehmenClick()
{
    uebernimm(std::nullopt);
}

void TSFAnmeldungen::uebernimm(const std::optional<Verein>& verein)
{
    UebernahmeErgebnis ergebnis;
    const bool gelungen = fuehreAus([&] {
        // A fresh take-over object is built for each click from the desk's database, options,
        // format and language.
        AnmeldungsUebernahme uebernahme(m_schuetzen.datenbank(), m_schuetzen.optionen(), m_schuetzen.format(),
                                        m_schuetzen.sprache());
        ergebnis = verein ? uebernahme.uebernimm(*verein) : uebernahme.uebernimmAlle();
    });
    // On an error fuehreAus has shown it, and the refusal counts, the refusal list, the status and
    // the table stay as they were.
    if (!gelungen)
        return;
    // The other clubs keep the refusals of their last take-over.
    if (verein)
        m_abgelehnt.remove(schluessel(*verein));
    else
        m_abgelehnt.clear();
    // The result is recorded before the reload, so the refusal counts it adds to m_abgelehnt
    // appear in the table's "Abgelehnt" column.
    zeigeErgebnis(ergebnis);
    LadeStaende();
    // The desk's list shows the shooters taken over.
    m_schuetzen.SchuetzenListeAlfabetisch();
}

void TSFAnmeldungen::zeigeErgebnis(const UebernahmeErgebnis& ergebnis)
{
    // The list shows only the refusals of this take-over. The per-club counts start from what
    // uebernimm cleared or removed, then grow by one per refusal.
    m_ablehnungen->clear();
    for (const UebernahmeAblehnung& a : ergebnis.abgelehnt) {
        m_ablehnungen->addItem(QStringLiteral("%1 %2 – %3: %4").arg(a.verein.ort, a.verein.name, a.wer, a.grund));
        ++m_abgelehnt[schluessel(a.verein)];
    }
    // Language entry 1139 takes the number of shooters taken over as %1 and the number of refused
    // entries as %2.
    m_status->setText(m_schuetzen.sprache()
                          .text(1139, QStringLiteral("%1 Schützen übernommen, %2 Einträge abgelehnt"))
                          .arg(QString::number(ergebnis.uebernommen), QString::number(ergebnis.abgelehnt.size())));
}

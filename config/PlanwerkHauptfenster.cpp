#include "PlanwerkHauptfenster.h"

#include "CConfig.h"
#include "SprachFenster.h"
#include "Steuerelemente.h"

#include "anmeldung/AnmeldeTabellen.h"
#include "db/DatabaseError.h"
#include "liste/TSFList.h"
#include "ui/KonfigurationLesen.h"
#include "text/ProgrammSprache.h"
#include "ui/Dialoge.h"
#include "ui/RollMaske.h"
#include "ui/FestDatenbank.h"
#include "ui/QtUebersetzung.h"
#include "ui/SprachAnwendung.h"
#include "ui/SprachTabelleLaden.h"
#include "ui/SprachWahl.h"

#include <QCloseEvent>
#include <QDir>
#include <QFontMetrics>
#include <QShowEvent>
#include <QVBoxLayout>

PlanwerkHauptfenster::PlanwerkHauptfenster(const QString& arbeitsOrdner, QWidget* parent)
    : QMainWindow(parent)
    , m_arbeitsOrdner(arbeitsOrdner)
    , m_sprache(arbeitsOrdner)
{
    setzeProgrammSprache(&m_sprache);
    // The program has always called this window by the event program's name.
    setObjectName(QStringLiteral("TSFSchuetzen"));
    setWindowTitle(QStringLiteral("Vovazidurarad Konfiguration / Configuration du tir              4.3"));
    auto* inhalt = new QWidget;
    auto* layout = new QVBoxLayout(inhalt);
    auto* einstellungen = knopf(inhalt, "ButtonEinstellungen", QStringLiteral("Einstellungen des Vovazidurarades"));
    auto* sprache = knopf(inhalt, "ButtonSprache", QString());
    m_sprachWahl = new SprachWahl(sprache, [this](int sprachCode) { ButtonSpracheClick(sprachCode); });
    layout->addWidget(einstellungen);
    layout->addWidget(sprache);
    connect(einstellungen, &QPushButton::clicked, this, [this] {
        if (auto* hub = findChild<QWidget*>(QStringLiteral("TFestDefinitionen"), Qt::FindDirectChildrenOnly)) {
            hub->show();
            hub->raise();
            hub->activateWindow();
        }
    });
    // Wide enough for its title, which window managers set in bold: the two
    // buttons alone would cut it to "Vovazi…".
    QFont titelSchrift = font();
    titelSchrift.setBold(true);
    inhalt->setMinimumWidth(QFontMetrics(titelSchrift).horizontalAdvance(windowTitle()) * 6 / 5 + 120);
    new RollMaske(this, inhalt, RollMaske::Lage::Gemerkt);
    Dialoge::setzeHauptfenster(this);
}

PlanwerkHauptfenster::~PlanwerkHauptfenster()
{
    vergissProgrammSprache(&m_sprache);
    if (Dialoge::hauptfenster() == this)
        Dialoge::setzeHauptfenster(nullptr);
}

bool PlanwerkHauptfenster::FormCreate()
{
    // Planwerk never writes the file: a damaged one stays as it is either way.
    bool beschaedigt = false;
    const std::optional<FConfig> konfiguration =
        leseKonfiguration(QDir(m_arbeitsOrdner).filePath(QStringLiteral("FCONFIG.DAT")), beschaedigt);
    if (!konfiguration)
        return false;
    m_konfiguration = *konfiguration;
    // Its own file is rewritten with every language shown: a damaged one is
    // named once and kept, so that the server settings it may hold are not lost.
    const QString cconfig = QDir(m_arbeitsOrdner).filePath(QStringLiteral("CCONFIG.DAT"));
    if (const QStringList fehler = CConfig::pruefe(cconfig); !fehler.isEmpty()) {
        m_cconfigBehalten = true;
        Dialoge::aktuell().fehler(QStringLiteral("Die Datei %1 passt nicht:\n%2\n\nSie bleibt, wie sie ist; die "
                                                 "Einstellungen des Ranglistenservers bitte prüfen.")
                                      .arg(cconfig, fehler.join(QLatin1Char('\n'))));
    }
    if (!VerbindeDatenbank())
        return false;
    ladeSprachTabelle(m_sprache, m_konfiguration.sprachCode);
    ladeQtUebersetzung(m_sprache.sprachCode());
    m_format = FormatEinstellungen();
    try {
        m_optionen = AllgEinstellungen::InitAllgEinstellungen(m_datenbank);
        // The registration's editors need their tables in a festival made before them.
        AnmeldeTabellen::ergaenze(m_datenbank);
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().datenbankFehler(fehler);
    }
    baueFenster();
    return true;
}

bool PlanwerkHauptfenster::VerbindeDatenbank()
{
    return oeffneFestDatenbank(m_datenbank, m_konfiguration.datenbankOrdner, m_arbeitsOrdner);
}

void PlanwerkHauptfenster::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        SetzeSprache();
}

void PlanwerkHauptfenster::ButtonSpracheClick(int sprachCode)
{
    ladeSprachTabelle(m_sprache, sprachCode);
    ladeQtUebersetzung(m_sprache.sprachCode());
    SetzeSprache();
}

void PlanwerkHauptfenster::SetzeSprache()
{
    wendeSpracheAn(this, m_sprache, {{376, "ButtonEinstellungen"}});
    m_sprachWahl->zeige(m_sprache.sprachCode());
    const QString cconfig = QDir(m_arbeitsOrdner).filePath(QStringLiteral("CCONFIG.DAT"));
    if (!m_cconfigBehalten && !CConfig::schreibe(cconfig, m_sprache.sprachCode()))
        Dialoge::aktuell().fehler(QStringLiteral("Die Datei %1 kann nicht geschrieben werden.").arg(cconfig));
    for (SprachFenster* fenster : std::as_const(m_sprachFenster))
        fenster->ZeigeFelderInSpracheAn(m_sprache);
    if (m_liste)
        m_liste->ZeigeFelderInSpracheAn(m_sprache);
}

void PlanwerkHauptfenster::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program, open editors included.
    for (QObject* kind : children())
        if (auto* fenster = qobject_cast<QWidget*>(kind); fenster && fenster->isWindow())
            fenster->close();
    QMainWindow::closeEvent(event);
}

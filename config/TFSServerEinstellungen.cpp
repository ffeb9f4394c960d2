/*
 * Edits the connection to a remote server in five fields: host, port, database, user and password.
 * Each show the program requests reloads the fields from what FSServerEinstellungen keeps under
 * the configuration path, and refreshes the note on environment variables. The save button checks
 * the port, builds a FernVerbindung from the fields and closes the window only when storing
 * succeeds. Fields are found again by object name through steuerelement, so the names given here
 * and those looked up later must match.
 */
#include "TFSServerEinstellungen.h"

#include "FSServerEinstellungen.h"
#include "Steuerelemente.h"

#include "text/SprachTabelle.h"
#include "ui/Dialoge.h"
#include "ui/SprachAnwendung.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QShowEvent>

namespace {

const QString eingebauterTitel = QStringLiteral("Internet-Feldschiessen-Ranglistensystem");
const QString eingebauterUmgebungVorrang = QStringLiteral("Diese Umgebungsvariablen gelten vor den Einstellungen:");

} // namespace

TFSServerEinstellungen::TFSServerEinstellungen(const QString& cconfigPfad, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_cconfigPfad(cconfigPfad)
    , m_umgebungVorrang(eingebauterUmgebungVorrang)
{
    setObjectName(QStringLiteral("TFSServerEinstellungen"));
    setWindowTitle(eingebauterTitel);
    auto* layout = new QFormLayout(this);
    // Every row comes from this helper: a named label and a named line edit. The edit is returned
    // so the caller can adjust it, as the password row does.
    const auto feld = [this, layout](const char* labelName, const QString& beschriftungsText, const char* name) {
        auto* edit = neu<QLineEdit>(this, name);
        layout->addRow(beschriftung(this, labelName, beschriftungsText), edit);
        return edit;
    };
    feld("LabelHost", QStringLiteral("Server"), "FSHost");
    feld("LabelPort", QStringLiteral("Port"), "FSPort");
    feld("LabelDatenbank", QStringLiteral("Datenbank"), "FSDatenbank");
    feld("LabelBenutzer", QStringLiteral("Benutzer"), "FSBenutzer");
    feld("LabelPasswort", QStringLiteral("Passwort"), "FSPasswort")->setEchoMode(QLineEdit::Password);
    auto* hinweis = beschriftung(this, "LabelUmgebung", QString());
    hinweis->setWordWrap(true);
    layout->addRow(hinweis);
    auto* speichern = knopf(this, "ButtonSpeichern", QStringLiteral("Speichern"));
    connect(speichern, &QPushButton::clicked, this, &TFSServerEinstellungen::ButtonSpeichernClick);
    layout->addRow(speichern);
}

void TFSServerEinstellungen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, for example when a minimized window is
    // restored. Only shows requested by the program reload the stored values, so edits not yet
    // saved stay.
    if (!event->spontaneous())
        FormShow();
}

void TFSServerEinstellungen::FormShow()
{
    const FernVerbindung verbindung = FSServerEinstellungen::gespeichert(m_cconfigPfad);
    steuerelement<QLineEdit>(this, "FSHost")->setText(verbindung.host);
    steuerelement<QLineEdit>(this, "FSPort")->setText(QString::number(verbindung.port));
    steuerelement<QLineEdit>(this, "FSDatenbank")->setText(verbindung.datenbank);
    steuerelement<QLineEdit>(this, "FSBenutzer")->setText(verbindung.benutzer);
    steuerelement<QLineEdit>(this, "FSPasswort")->setText(verbindung.passwort);
    zeigeUmgebung();
}

void TFSServerEinstellungen::zeigeUmgebung()
{
    const QStringList gesetzt = FSServerEinstellungen::gesetzteUmgebungsvariablen();
    // Example: with two variables set, the note reads the lead text, a space, then both names
    // joined by ", ". With none set, the label is cleared.
    steuerelement<QLabel>(this, "LabelUmgebung")
        ->setText(gesetzt.isEmpty() ? QString() : m_umgebungVorrang + QLatin1Char(' ') + gesetzt.join(QStringLiteral(", ")));
}

void TFSServerEinstellungen::ZeigeFelderInSpracheAn(const SprachTabelle& sprache)
{
    setWindowTitle(sprache.text(1109, eingebauterTitel));
    wendeSpracheAn(this, sprache,
                   {{1086, "LabelDatenbank"}, {1087, "LabelBenutzer"}, {1088, "LabelPasswort"}, {1089, "ButtonSpeichern"}});
    m_umgebungVorrang = sprache.text(1090, eingebauterUmgebungVorrang);
    zeigeUmgebung();
}

void TFSServerEinstellungen::ButtonSpeichernClick()
{
    auto* portFeld = steuerelement<QLineEdit>(this, "FSPort");
    bool ok = false;
    // Example: " 3050 " trims to 3050 and passes. "0", "70000" or "abc" (ok false) show the error
    // and put the focus back on the port field, and nothing is stored.
    const int port = portFeld->text().trimmed().toInt(&ok);
    if (!ok || port < 1 || port > 65535) {
        Dialoge::aktuell().fehler(QStringLiteral("Der Port muss eine ganze Zahl von 1 bis 65535 sein"));
        portFeld->setFocus();
        return;
    }
    // Host, database and user are trimmed. The password is taken as typed, so leading or trailing
    // spaces stay part of it.
    const auto text = [this](const char* name) { return steuerelement<QLineEdit>(this, name)->text().trimmed(); };
    const FernVerbindung verbindung{text("FSHost"), port, text("FSDatenbank"), text("FSBenutzer"),
                                    steuerelement<QLineEdit>(this, "FSPasswort")->text()};
    // On failure the message names the configuration path and the password file, and the window
    // stays open with the entries intact.
    if (!FSServerEinstellungen::speichere(m_cconfigPfad, verbindung)) {
        Dialoge::aktuell().fehler(QStringLiteral("Die Einstellungen können nicht gespeichert werden (%1, %2)")
                                      .arg(m_cconfigPfad, FSServerEinstellungen::passwortDatei()));
        return;
    }
    close();
}

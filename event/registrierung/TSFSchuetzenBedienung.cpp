// How the registration desk is worked: buttons, the function keys, Enter and
// Space, scanning, type-ahead and leaving fields.
#include "start/TFSEinstellungen.h"
#include "registrierung/TSFSchuetzen.h"

#include "ui/EingabeWaechter.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

void TSFSchuetzen::verbindeSteuerelemente()
{
    const std::pair<const char*, void (TSFSchuetzen::*)()> knoepfe[] = {
        {"ButtonSpeichern", &TSFSchuetzen::ButtonSpeichernClick},
        {"ButtonLeeren", &TSFSchuetzen::ButtonLeerenClick},
        {"ButtonSortieren", &TSFSchuetzen::ButtonSortierenClick},
        {"ButtonSchuetzeLoeschen", &TSFSchuetzen::ButtonSchuetzeLoeschenClick},
        {"ButtonSuchen", &TSFSchuetzen::ButtonSuchenClick},
    };
    for (const auto& [name, handler] : knoepfe)
        connect(control<QPushButton>(name), &QPushButton::clicked, this, handler);
    connect(control<QPushButton>("ButtonEinstellungen"), &QPushButton::clicked, this, [this] {
        m_einstellungen->show();
        m_einstellungen->raise();
    });
    connect(control<QPushButton>("ButtonVereine"), &QPushButton::clicked, this, [this] {
        auto* vereine = findChild<QWidget*>(QStringLiteral("TSFVereine"));
        vereine->show();
        vereine->raise();
    });
    connect(control<QComboBox>("AuswahlKriterium"), &QComboBox::currentIndexChanged, this,
            &TSFSchuetzen::AuswahlKriteriumChange);
    // Only the operator's choice counts; loading a shooter selects his club too.
    connect(control<QComboBox>("SchuetzeVerein"), &QComboBox::activated, this, &TSFSchuetzen::SchuetzeVereinChange);
    connect(m_grid, &QTableView::doubleClicked, this, &TSFSchuetzen::DBGridSFDblClick);
    verbindeDrucken();
}

void TSFSchuetzen::beobachteMaske()
{
    // The controls that take input; the search menus are windows of their own.
    for (QWidget* widget : m_maske->findChildren<QWidget*>())
        if (!widget->isWindow() && widget->focusPolicy() != Qt::NoFocus)
            widget->installEventFilter(this);
    // Typing a number, a licence or a register number looks a shooter up; the
    // list's selection only shows other shooters.
    m_eingabe->beobachte(m_maske, {QStringLiteral("SchuetzeNr"), QStringLiteral("LizenzNr"),
                                   QStringLiteral("MatrikelNr"), QStringLiteral("AuswahlKriterium"),
                                   QStringLiteral("WettkampfName")});
}

bool TSFSchuetzen::eventFilter(QObject* objekt, QEvent* ereignis)
{
    auto* widget = qobject_cast<QWidget*>(objekt);
    if (!widget)
        return QMainWindow::eventFilter(objekt, ereignis);
    switch (ereignis->type()) {
    case QEvent::KeyPress:
        if (TasteGedrueckt(widget, static_cast<QKeyEvent*>(ereignis)))
            return true;
        break;
    case QEvent::KeyRelease:
        TasteLosgelassen(widget, static_cast<QKeyEvent*>(ereignis));
        break;
    case QEvent::MouseButtonPress:
        if (widget->property("suchFeld").toBool())
            m_suchFeld = widget;
        break;
    case QEvent::FocusOut: {
        // Only a move to another control leaves a field, not a message box or another window.
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
        if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason)
            FeldVerlassen(widget);
        break;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

namespace {

bool ohneZusatztaste(const QKeyEvent* taste)
{
    return !(taste->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

} // namespace

bool TSFSchuetzen::TasteGedrueckt(QWidget* widget, QKeyEvent* taste)
{
    if (ohneZusatztaste(taste)) {
        switch (taste->key()) {
        case Qt::Key_F5:
            ButtonSpeichernClick();
            return true;
        case Qt::Key_F6:
            LeerenMitCursorInBemerkungen();
            return true;
        case Qt::Key_F11:
            ButtonLeerenClick();
            return true;
        case Qt::Key_F8:
            if (widget->property("suchFeld").toBool())
                Suchen(widget, SuchOperator::Gleich);
            return true;
        default:
            break;
        }
    }
    const bool eingabe = taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter;
    if (widget == m_grid && (eingabe || taste->key() == Qt::Key_Space)) {
        DBGridSFDblClick();
        return true;
    }
    if (widget == feld("SchuetzeNr") && eingabe) {
        Suchen(widget, SuchOperator::Gleich);
        return true;
    }
    return false;
}

void TSFSchuetzen::TasteLosgelassen(QWidget* widget, QKeyEvent* taste)
{
    if (widget == feld("Bemerkungen") && taste->key() == Qt::Key_F3 && ohneZusatztaste(taste)) {
        LeseScan();
    } else if (widget == feld("SchuetzeName") && taste->key() >= Qt::Key_A && taste->key() <= Qt::Key_Z) {
        const QString name = feld("SchuetzeName")->text();
        if (name.size() <= 3)
            GeheZuNamensAnfang(name);
    }
}

void TSFSchuetzen::FeldVerlassen(QWidget* widget)
{
    if (widget == feld("SchuetzeNr")) {
        // Leaving the number of the shooter in the mask looks nobody up: it
        // would load him again over what was typed since.
        const QString nummer = feld("SchuetzeNr")->text();
        if (m_optionen.automatischeNummerierung || nummer.isEmpty() || nummer == m_geladeneNr)
            return;
        SucheSchuetzeMitNr();
        LadeAktuelleListe();
    } else if (widget == feld("SchuetzePLZ")) {
        SchuetzePLZExit();
    }
}

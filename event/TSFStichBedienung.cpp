// How a result window is worked: the function keys, Ctrl + digit for new
// doubles, the cursor moving on to the next competition during fast entry,
// the searches of its fields and the groups button.
#include "GruppenAnbindung.h"
#include "StichSuche.h"
#include "TSFStich.h"
#include "TSFSchuetzen.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

// The filter sees the events of every focusable control. True is returned only when a key was
// fully handled here; every other event goes on to QWidget::eventFilter and so to the control.
bool TSFStich::eventFilter(QObject* objekt, QEvent* ereignis)
{
    auto* widget = qobject_cast<QWidget*>(objekt);
    if (!widget)
        return QWidget::eventFilter(objekt, ereignis);
    switch (ereignis->type()) {
    case QEvent::KeyPress: {
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        // Example: with 10 shot rows and row 4 current, Tab commits the open cell and moves to row
        // 5, column 1 (the value). On row 10 it moves to the next shown competition instead.
        if (widget == einzelschuesse() && taste->key() == Qt::Key_Tab && taste->modifiers() == Qt::NoModifier) {
            QTableWidget* grid = einzelschuesse();
            UebernimmSchussEingabe();
            if (grid->currentRow() + 1 < grid->rowCount())
                grid->setCurrentCell(grid->currentRow() + 1, 1);
            else
                GeheZumNaechstenStich();
            return true;
        }
        if (TasteGedrueckt(widget, taste))
            return true;
        break;
    }
    case QEvent::MouseButtonPress:
        // A mouse press in a search field makes it the field of the next menu search.
        if (widget->property("suchFeld").toBool())
            m_suchFeld = widget;
        break;
    case QEvent::FocusOut:
        // Only the Tab key leaves a field for the next competition.
        if (static_cast<QFocusEvent*>(ereignis)->reason() == Qt::TabFocusReason)
            FeldVerlassen(widget);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

// Returns true when the key was used up. Ctrl+digit and F7 are used up even when the pick list is
// hidden, so they never reach the control.
bool TSFStich::TasteGedrueckt(QWidget* widget, QKeyEvent* taste)
{
    const bool doppelListe = !pickliste()->isHidden();
    // The key codes for 1 to 9 are consecutive, so Ctrl+3 runs the loop for Key_1, Key_2 and Key_3
    // and opens three new doubles.
    if (taste->modifiers() == Qt::ControlModifier && taste->key() >= Qt::Key_1 && taste->key() <= Qt::Key_9) {
        if (doppelListe)
            m_schuetzen.fuehreAus([&] {
                for (int i = Qt::Key_1; i <= taste->key(); ++i)
                    EroeffneNeuesDoppel();
            });
        return true;
    }
    // Any other combination with Shift, Ctrl or Alt stays with the control.
    if (taste->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    switch (taste->key()) {
    case Qt::Key_F5:
        // A shot cell still being typed is committed first, so the save sees its value.
        UebernimmSchussEingabe();
        m_schuetzen.ButtonSpeichernClick();
        return true;
    case Qt::Key_F6:
        m_schuetzen.LeerenMitCursorInBemerkungen();
        return true;
    case Qt::Key_F7:
        if (doppelListe)
            m_schuetzen.fuehreAus([this] { EroeffneNeuesDoppel(); });
        return true;
    case Qt::Key_F8:
        // Searches for equality on the field where the key was pressed.
        Suchen(widget, SuchOperator::Gleich);
        return true;
    case Qt::Key_F11:
        m_schuetzen.ButtonLeerenClick();
        return true;
    default:
        return false;
    }
}

// commitData is a protected slot of the item view; calling it by name through the meta-object
// system reaches it from outside.
void TSFStich::UebernimmSchussEingabe()
{
    // An open cell editor is the widget with the focus inside the grid.
    QTableWidget* grid = einzelschuesse();
    QWidget* editor = QApplication::focusWidget();
    if (editor && editor != grid && grid->isAncestorOf(editor))
        QMetaObject::invokeMethod(grid, "commitData", Q_ARG(QWidget*, editor));
}

// Focus moves to the next competition only when Tab leaves one of the last fields of the mask and
// no shot entry follows. No shot entry follows when the grid is hidden or cannot be reached with
// Tab.
void TSFStich::FeldVerlassen(QWidget* widget)
{
    const QTableWidget* grid = einzelschuesse();
    const bool ohneSchussEingabe = grid->isHidden() || !(grid->focusPolicy() & Qt::TabFocus);
    const QString name = widget->objectName();
    static const QStringList letzteFelder = {QStringLiteral("Tiefschuss"),     QStringLiteral("AnzahlNuller"),
                                             QStringLiteral("Wiederholungen"), QStringLiteral("DoppelGeld"),
                                             QStringLiteral("Munition"),       QStringLiteral("ReduktionJunioren"),
                                             QStringLiteral("DoppelOhneMun")};
    // The result counts as the last field when the low-shot field is hidden.
    const bool weiter = letzteFelder.contains(name)
        || (name == QLatin1String("Resultat") && feld("Tiefschuss")->isHidden());
    if (weiter && ohneSchussEingabe)
        GeheZumNaechstenStich();
}

// The first shown window with a higher number gets the cursor. When none is shown, the focus stays
// where it is.
void TSFStich::GeheZumNaechstenStich()
{
    for (int nr = m_stichNr + 1; nr <= TSFSchuetzen::anzahlStichFenster; ++nr) {
        TSFStich* naechster = m_schuetzen.stichFenster(nr);
        if (naechster && naechster->isVisible()) {
            naechster->FokusEingabe();
            return;
        }
    }
}

void TSFStich::FokusEingabe()
{
    // Each result window is a window of its own, so it is raised and activated before a control in
    // it can take the keyboard focus.
    raise();
    activateWindow();
    if (WaffeGewaehlt())
        feld("Resultat")->setFocus(Qt::TabFocusReason);
    else
        waffe()->setFocus(Qt::TabFocusReason);
}

void TSFStich::FokusNachSuche()
{
    if (isVisible())
        FokusEingabe();
}

void TSFStich::SuchMenueAusloesen(SuchOperator suchOperator)
{
    // The field is taken and cleared, so a later menu action without a new field chosen does
    // nothing.
    QWidget* suchFeld = m_suchFeld;
    m_suchFeld = nullptr;
    if (suchFeld)
        Suchen(suchFeld, suchOperator);
}

void TSFStich::Suchen(QWidget* suchFeld, SuchOperator suchOperator)
{
    const QString name = suchFeld ? suchFeld->objectName() : QString();
    // The comparison value is read from each field. The radio buttons search by their award code:
    // KK, KA, m_gabeName, or an empty code for none.
    const std::tuple<const char*, StichSuchFeld, QString> felder[] = {
        {"Resultat", StichSuchFeld::Resultat, feld("Resultat")->text()},
        {"Tiefschuss", StichSuchFeld::Tiefschuss, feld("Tiefschuss")->text()},
        {"Auszahlung", StichSuchFeld::Auszahlung, feld("Auszahlung")->text()},
        {"Waffe", StichSuchFeld::Waffe, waffe()->currentText()},
        {"RadioKK", StichSuchFeld::Auszeichnung, QStringLiteral("KK")},
        {"RadioKranz", StichSuchFeld::Auszeichnung, QStringLiteral("KA")},
        {"RadioNatural", StichSuchFeld::Auszeichnung, m_gabeName},
        {"RadioNichts", StichSuchFeld::Auszeichnung, QString()},
    };
    m_schuetzen.fuehreAus([&] {
        // A field missing from the table, for example F8 in the ammunition field, leaves the
        // condition empty, and SucheInStandblatt is still called with it.
        QString bedingung;
        for (const auto& [feldName, suchFeldArt, wert] : felder)
            if (name == QLatin1String(feldName))
                bedingung = stichSuchBedingung(suchFeldArt, m_stichNr, suchOperator, wert);
        m_schuetzen.SucheInStandblatt(bedingung);
    });
}

void TSFStich::ButtonGruppenClick()
{
    // The groups link may be absent; then only the window lookup below runs.
    if (GruppenAnbindung* gruppen = m_schuetzen.gruppen())
        gruppen->OeffneFuerStich(stichName(), m_stichNr, distanz(), dezimalen());
    // The groups window is found by object name among the registration window's children and
    // placed 145 px below that window's top-left corner.
    if (auto* fenster = m_schuetzen.findChild<QWidget*>(QStringLiteral("TSFGruppen"))) {
        fenster->move(m_schuetzen.x(), m_schuetzen.y() + 145);
        fenster->show();
        fenster->raise();
    }
}

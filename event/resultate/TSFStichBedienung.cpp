// How a result window is worked: Ctrl + digit for new doubles, the cursor
// moving on to the next competition during fast entry and the search menu of
// its fields.
#include "resultate/TSFStich.h"
#include "registrierung/TSFSchuetzen.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

bool TSFStich::eventFilter(QObject* objekt, QEvent* ereignis)
{
    auto* widget = qobject_cast<QWidget*>(objekt);
    // Objects that are not widgets pass straight to the base filter.
    if (!widget)
        return QWidget::eventFilter(objekt, ereignis);
    switch (ereignis->type()) {
    case QEvent::KeyPress: {
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        // Tab alone in the shot grid first takes the cell being edited, so the typed shot counts.
        // The cursor then goes to the next row's value column or, from the last row, to the next
        // competition. The key is consumed.
        if (widget == einzelschuesse() && taste->key() == Qt::Key_Tab && taste->modifiers() == Qt::NoModifier) {
            QTableWidget* grid = einzelschuesse();
            UebernimmEingaben();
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
        // Only the eight search fields are remembered, so a later menu search compares the field
        // last clicked.
        if (widget->property("suchFeld").toBool())
            m_suchFeld = widget;
        break;
    case QEvent::FocusOut:
        // Only Tab goes on to the next competition: a click or Shift+Tab puts
        // the cursor where the operator wants it in this window, and a message
        // pointing to a field or another window taking the focus moves nothing.
        if (static_cast<QFocusEvent*>(ereignis)->reason() == Qt::TabFocusReason)
            FeldVerlassen(widget);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

bool TSFStich::TasteGedrueckt(QWidget* widget, QKeyEvent* taste)
{
    const bool doppelListe = !pickliste()->isHidden();
    // Ctrl+n opens n new doubles, one per key from Key_1 up: Ctrl+3 runs three times. The key is
    // consumed even when no pick list is shown.
    if (taste->modifiers() == Qt::ControlModifier && taste->key() >= Qt::Key_1 && taste->key() <= Qt::Key_9) {
        if (doppelListe)
            m_schuetzen.fuehreAus([&] {
                for (int i = Qt::Key_1; i <= taste->key(); ++i)
                    EroeffneNeuesDoppel();
            });
        return true;
    }
    return FunktionsTaste(widget, taste);
}

void TSFStich::UebernimmEingaben()
{
    UebernimmZellEingabe(einzelschuesse());
}

void TSFStich::FeldVerlassen(QWidget* widget)
{
    const QTableWidget* grid = einzelschuesse();
    // Moving on waits while the shot grid takes typed input by Tab.
    const bool ohneSchussEingabe = grid->isHidden() || !(grid->focusPolicy() & Qt::TabFocus);
    const QString name = widget->objectName();
    static const QStringList letzteFelder = {QStringLiteral("Tiefschuss"),     QStringLiteral("AnzahlNuller"),
                                             QStringLiteral("Wiederholungen"), QStringLiteral("DoppelGeld"),
                                             QStringLiteral("Munition"),       QStringLiteral("ReduktionJunioren"),
                                             QStringLiteral("DoppelOhneMun")};
    // These fields end the typed sequence of a window. The result ends it too when no deep-shot
    // field is shown.
    const bool weiter = letzteFelder.contains(name)
        || (name == QLatin1String("Resultat") && feld("Tiefschuss")->isHidden());
    if (weiter && ohneSchussEingabe)
        GeheZumNaechstenStich();
}

void TSFStich::GeheZumNaechstenStich()
{
    // Windows with a higher number are tried in order, and hidden ones are skipped. After the last
    // window, the cursor stays where it is.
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
    // The window is brought to the front and activated before the focus moves into it.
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
    // The field is cleared before the search, so a later menu opened without a field click finds
    // none and searches nothing.
    QWidget* suchFeld = m_suchFeld;
    m_suchFeld = nullptr;
    if (suchFeld)
        Suchen(suchFeld, suchOperator);
}

#pragma once

// Checks of a real modal dialog (the Qt dialogs, not the scripted ones) while
// it blocks the test: the dialog that opens next is looked at and closed.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <functional>

// Runs `pruefe` on the modal dialog that the next step opens, then closes it;
// the dialog blocks the test until then. What the checks find is collected.
// Watches as long as it lives.
class DialogPruefer
{
public:
    explicit DialogPruefer(std::function<void(QDialog&, QStringList&)> pruefe)
        : m_pruefe(std::move(pruefe))
    {
        m_warte.setInterval(50);
        QObject::connect(&m_warte, &QTimer::timeout, [this] { schaue(); });
        m_warte.start();
    }
    QStringList fehler;
    bool gesehen = false;

private:
    void schaue()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        m_warte.stop();
        gesehen = true;
        // The window manager places and raises the dialog first.
        QTest::qWait(400);
        m_pruefe(*dialog, fehler);
        dialog->reject();
    }

    QTimer m_warte;
    std::function<void(QDialog&, QStringList&)> m_pruefe;
};

inline QStringList knopfTexte(const QWidget& dialog)
{
    QStringList texte;
    for (const QAbstractButton* knopf : dialog.findChildren<QAbstractButton*>())
        if (knopf->isVisible())
            texte << knopf->text().remove(QLatin1Char('&'));
    return texte;
}


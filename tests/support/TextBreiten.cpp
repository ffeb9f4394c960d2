/*
 * Checks whether captions fit their controls. textBedarf computes, per control kind, the width the
 * shown text needs plus the style's frame or indicator space and pairs it with the control's
 * width; word-wrapped labels compare heights instead. abgeschnitten walks a window's visible
 * descendants and reports each whose need exceeds what it has, and abgeschnittenInAllenFenstern
 * shows every named top-level window, measures it and hides again those that were hidden.
 */
#include "TextBreiten.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextDocument>
#include <QTest>

namespace {

// A caption as drawn: "&&" is an ampersand, a single "&" marks the shortcut.
QString gezeigterText(const QString& text)
{
    // "Sa&ve && Exit" becomes "Save & Exit": each "&" skips to the next character, which is kept;
    // a trailing "&" stays.
    QString gezeigt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        gezeigt.append(text.at(i));
    }
    return gezeigt;
}

// The widest line counts: lines of 40 and 55 px need 55.
int textBreite(const QWidget* control, const QString& text)
{
    const QFontMetrics metrik(control->font());
    int breite = 0;
    for (const QString& zeile : text.split(QLatin1Char('\n')))
        breite = qMax(breite, metrik.horizontalAdvance(zeile));
    return breite;
}

} // namespace

std::optional<std::pair<int, int>> textBedarf(const QWidget* control)
{
    const QStyle* stil = control->style();
    if (auto* label = qobject_cast<const QLabel*>(control)) {
        // Rich text is laid out differently from plain font metrics, so it is not measured.
        if (label->text().isEmpty() || Qt::mightBeRichText(label->text()) || label->textFormat() == Qt::RichText)
            return std::nullopt;
        if (label->wordWrap())
            return std::pair{label->heightForWidth(label->width()), label->height()};
        // Margins, indent and frame: the part of the label's width its contents rectangle does not
        // get.
        const int rand = label->width() - label->contentsRect().width();
        return std::pair{textBreite(label, label->text()) + rand, label->width()};
    }
    if (auto* knopf = qobject_cast<const QPushButton*>(control)) {
        if (knopf->text().isEmpty())
            return std::nullopt;
        // The frame width once on each side.
        const int rahmen = 2 * stil->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, knopf);
        return std::pair{textBreite(knopf, gezeigterText(knopf->text())) + rahmen, knopf->width()};
    }
    if (auto* box = qobject_cast<const QCheckBox*>(control)) {
        if (box->text().isEmpty())
            return std::nullopt;
        // Indicator box plus the gap before the caption.
        const int zeichen = stil->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box)
            + stil->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
        return std::pair{textBreite(box, gezeigterText(box->text())) + zeichen, box->width()};
    }
    if (auto* radio = qobject_cast<const QRadioButton*>(control)) {
        if (radio->text().isEmpty())
            return std::nullopt;
        const int zeichen = stil->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio)
            + stil->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio);
        return std::pair{textBreite(radio, gezeigterText(radio->text())) + zeichen, radio->width()};
    }
    return std::nullopt;
}

QStringList abgeschnitten(QWidget* fenster)
{
    QStringList zuGross;
    for (QWidget* control : fenster->findChildren<QWidget*>()) {
        // Relative to the window, so controls on a hidden page or panel are skipped.
        if (!control->isVisibleTo(fenster))
            continue;
        const auto b = textBedarf(control);
        if (b && b->first > b->second)
            zuGross.append(QStringLiteral("%1/%2 \"%3\": %4 statt %5 px")
                               .arg(fenster->objectName(), control->objectName(),
                                    control->property("text").toString(), QString::number(b->first),
                                    QString::number(b->second)));
    }
    return zuGross;
}

QStringList abgeschnittenInAllenFenstern()
{
    QStringList zuGross;
    for (QWidget* fenster : QApplication::topLevelWidgets()) {
        // Windows without an object name and menus are not measured.
        if (fenster->objectName().isEmpty() || qobject_cast<QMenu*>(fenster))
            continue;
        const bool offen = fenster->isVisible();
        fenster->show();
        // Measured as it stands on the screen, once the window manager has given it its place and size.
        if (!offen && QTest::qWaitForWindowExposed(fenster, 2000))
            QTest::qWait(50);
        zuGross += abgeschnitten(fenster);
        // Restores the closed state, so measuring leaves open windows as they were.
        if (!offen)
            fenster->hide();
    }
    return zuGross;
}


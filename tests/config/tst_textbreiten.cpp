// Every window of both programs, in German, French and Italian with the
// delivered language tables: no caption of a label, button, check box or
// radio button is wider than its control (a word-wrapped label no higher),
// measured with the fonts the programs set up.
#include "PlanwerkHauptfenster.h"
#include "PlanwerkTestHilfen.h"
#include "SkriptDialoge.h"

#include "../event/StichTestHilfen.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextDocument>

namespace {

// A caption as drawn: "&&" is an ampersand, a single "&" marks the shortcut.
QString gezeigterText(const QString& text)
{
    QString gezeigt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        gezeigt.append(text.at(i));
    }
    return gezeigt;
}

int textBreite(const QWidget* control, const QString& text)
{
    const QFontMetrics metrik(control->font());
    int breite = 0;
    for (const QString& zeile : text.split(QLatin1Char('\n')))
        breite = qMax(breite, metrik.horizontalAdvance(zeile));
    return breite;
}

// What the control needs and what it has, in pixels; none for controls
// that show no plain text.
std::optional<std::pair<int, int>> bedarf(const QWidget* control)
{
    const QStyle* stil = control->style();
    if (auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty() || Qt::mightBeRichText(label->text()) || label->textFormat() == Qt::RichText)
            return std::nullopt;
        if (label->wordWrap())
            return std::pair{label->heightForWidth(label->width()), label->height()};
        const int rand = label->width() - label->contentsRect().width();
        return std::pair{textBreite(label, label->text()) + rand, label->width()};
    }
    if (auto* knopf = qobject_cast<const QPushButton*>(control)) {
        if (knopf->text().isEmpty())
            return std::nullopt;
        const int rahmen = 2 * stil->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, knopf);
        return std::pair{textBreite(knopf, gezeigterText(knopf->text())) + rahmen, knopf->width()};
    }
    if (auto* box = qobject_cast<const QCheckBox*>(control)) {
        if (box->text().isEmpty())
            return std::nullopt;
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

// The controls of a window (as shown) whose caption does not fit.
QStringList abgeschnitten(QWidget* fenster)
{
    QStringList zuGross;
    for (QWidget* control : fenster->findChildren<QWidget*>()) {
        // Controls of a layout get their room from it; fixed places are what is measured.
        if (!control->isVisibleTo(fenster) || control->parentWidget()->layout())
            continue;
        const auto b = bedarf(control);
        if (b && b->first > b->second)
            zuGross.append(QStringLiteral("%1/%2 \"%3\": %4 statt %5 px")
                               .arg(fenster->objectName(), control->objectName(),
                                    control->property("text").toString(), QString::number(b->first),
                                    QString::number(b->second)));
    }
    return zuGross;
}

// Every window of the program shown once (as the operator opens it), measured, hidden again.
QStringList abgeschnittenInAllenFenstern()
{
    QStringList zuGross;
    for (QWidget* fenster : QApplication::topLevelWidgets()) {
        if (fenster->objectName().isEmpty() || qobject_cast<QMenu*>(fenster))
            continue;
        const bool offen = fenster->isVisible();
        fenster->show();
        zuGross += abgeschnitten(fenster);
        if (!offen)
            fenster->hide();
    }
    return zuGross;
}

void kopiereSprachTabellen(const QString& ordner)
{
    for (const char* datei : {"SPRACH_TABELLE.DEU", "SPRACH_TABELLE.FRA", "SPRACH_TABELLE.ITA"}) {
        const QString ziel = QDir(ordner).filePath(QLatin1String(datei));
        QFile::remove(ziel);
        QVERIFY(QFile::copy(QStringLiteral(DATEN_ORDNER "/") + QLatin1String(datei), ziel));
    }
}

} // namespace

class TstTextBreiten : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void vovazidurarad_data();
    void vovazidurarad();
    void planwerk_data();
    void planwerk();
    void fensterDerDeskUebersetzt_data();
    void fensterDerDeskUebersetzt();

private:
    TestDatenbank m_db;
    SkriptDialoge m_dialoge;
};

void TstTextBreiten::initTestCase()
{
    kopiereSprachTabellen(m_db.ordner());
    leereStichFest(m_db.db());
    // Competitions that show every control of a result window: shots, doubles,
    // deep shot, payout, card, wreath and a gift.
    for (int nr = 1; nr <= 5; ++nr) {
        StichZeile stich{QStringLiteral("Stich %1").arg(nr), nr};
        stich.schuesseEingeben = nr % 2;
        stich.maxDoppel = nr <= 2 ? 3 : 1;
        stich.tiefschussObligatorisch = 1;
        stich.auszahlung = nr == 3;
        stich.gabe = 1;
        stich.gabeName = QStringLiteral("Zinnbecher");
        fuegeStichEin(m_db.db(), stich);
    }
}

void TstTextBreiten::vovazidurarad_data()
{
    QTest::addColumn<int>("sprache");
    QTest::newRow("Deutsch") << 1;
    QTest::newRow("Französisch") << 2;
    QTest::newRow("Italienisch") << 3;
}

void TstTextBreiten::vovazidurarad()
{
    QFETCH(int, sprache);
    auto fenster = starteFenster(m_db);
    fenster->sprache().LadeSprachTabelle(sprache);
    fenster->WechsleSprache();
    const QStringList zuGross = abgeschnittenInAllenFenstern();
    for (const QString& text : zuGross)
        qWarning().noquote() << text;
    QCOMPARE(zuGross.size(), 0);
}

void TstTextBreiten::planwerk_data()
{
    vovazidurarad_data();
}

void TstTextBreiten::planwerk()
{
    QFETCH(int, sprache);
    PlanwerkHauptfenster hauptfenster(m_db.ordner());
    QVERIFY(hauptfenster.FormCreate());
    hauptfenster.show();
    hauptfenster.sprache().LadeSprachTabelle(sprache);
    hauptfenster.SetzeSprache();
    const QStringList zuGross = abgeschnittenInAllenFenstern();
    for (const QString& text : zuGross)
        qWarning().noquote() << text;
    QCOMPARE(zuGross.size(), 0);
}

namespace {

// The captions of the windows whose name begins so, as shown, by window and control.
QHash<QString, QString> beschriftungen(const QString& fensterAnfang)
{
    QHash<QString, QString> texte;
    for (QWidget* fenster : QApplication::topLevelWidgets()) {
        if (!fenster->objectName().startsWith(fensterAnfang))
            continue;
        fenster->show();
        for (QWidget* control : fenster->findChildren<QWidget*>())
            if (control->isVisibleTo(fenster) && bedarf(control))
                texte.insert(fenster->objectName() + QLatin1Char('/') + control->objectName(),
                             control->property("text").toString());
    }
    return texte;
}

} // namespace

void TstTextBreiten::fensterDerDeskUebersetzt_data()
{
    QTest::addColumn<int>("sprache");
    QTest::newRow("Französisch") << 2;
    QTest::newRow("Italienisch") << 3;
}

void TstTextBreiten::fensterDerDeskUebersetzt()
{
    // Every caption of the result windows, the clubs, groups and query windows follows the
    // language: none stays as it reads in German, but for names and units.
    QFETCH(int, sprache);
    auto fenster = starteFenster(m_db);
    const QStringList fensterAnfaenge{QStringLiteral("TSFStich"), QStringLiteral("TSFVereine"),
                                      QStringLiteral("TSFGruppen"), QStringLiteral("TSFSuchen")};
    QHash<QString, QString> deutsch;
    for (const QString& anfang : fensterAnfaenge)
        deutsch.insert(beschriftungen(anfang));
    QVERIFY(deutsch.size() > 40);
    fenster->sprache().LadeSprachTabelle(sprache);
    fenster->WechsleSprache();
    const QSet<QString> gleichInAllenSprachen{QStringLiteral("Fr."), QStringLiteral("300 m"),
                                              QStringLiteral("Zinnbecher"), QStringLiteral("Mail"),
                                              QStringLiteral("Max."), QStringLiteral("Crit.")};
    QStringList deutschGeblieben;
    for (const QString& anfang : fensterAnfaenge) {
        const QHash<QString, QString> uebersetzt = beschriftungen(anfang);
        for (auto it = uebersetzt.cbegin(); it != uebersetzt.cend(); ++it)
            if (it.value() == deutsch.value(it.key()) && !gleichInAllenSprachen.contains(it.value()))
                deutschGeblieben << it.key() + QStringLiteral(" \"") + it.value() + QLatin1Char('"');
    }
    deutschGeblieben.sort();
    QCOMPARE(deutschGeblieben.join(QStringLiteral(", ")), QString());
}

QTEST_MAIN(TstTextBreiten)
#include "tst_textbreiten.moc"

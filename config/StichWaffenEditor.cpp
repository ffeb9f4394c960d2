/*
 * Builds the shared head of two editors: three labelled pick lists for competition, distance and
 * weapon, each bound to a column, and keeps the weapon lists in step with the chosen distance.
 * Subclasses add further weapon lists through folgtDerDistanz, and a change of distance refills
 * all of them.
 */
#include "StichWaffenEditor.h"

#include "Steuerelemente.h"

#include "db/DatabaseError.h"
#include "ui/Dialoge.h"
#include "ui/SprachAnwendung.h"
#include "text/ProgrammSprache.h"

#include <QComboBox>
#include <QGridLayout>

StichWaffenEditor::StichWaffenEditor(const char* name, const QString& titel, EditorTabelle tabelle,
                                     const QString& datenbankName, QWidget* hauptfenster)
    : EditorFenster(name, titel, std::move(tabelle), datenbankName, hauptfenster)
{
    struct Liste
    {
        const char* label;
        const char* text;
        const char* name;
        const char* spalte;
    };
    // Each entry gives the label's object name, its built-in text, the combo box's object name and
    // the bound column; the box named Waffe is bound to WaffenName.
    const Liste listen[] = {{"LabelStichName", "Stich", "StichName", "StichName"},
                            {"LabelDistanz", "Distanz", "Distanz", "Distanz"},
                            {"LabelWaffe", "Waffe", "Waffe", "WaffenName"}};
    for (const Liste& liste : listen) {
        // Each list takes the row after those the mask already has; the box spans two columns.
        const int zeile = maske()->rowCount();
        maske()->addWidget(beschriftung(this, liste.label, QString::fromUtf8(liste.text)), zeile, 0);
        auto* box = neu<QComboBox>(this, liste.name);
        maske()->addWidget(box, zeile, 1, 1, 2);
        binde(box, QLatin1String(liste.spalte), -1);
    }
    // The own weapon list comes first, so it is refilled together with any added later.
    m_waffenListen.append(steuerelement<QComboBox>(this, "Waffe"));
    connect(steuerelement<QComboBox>(this, "Distanz"), &QComboBox::currentIndexChanged, this,
            &StichWaffenEditor::DistanzChange);
}

void StichWaffenEditor::folgtDerDistanz(QComboBox* waffenListe)
{
    m_waffenListen.append(waffenListe);
}

void StichWaffenEditor::FuelleAuswahllisten()
{
    fuelleAuswahlWennZeilen(steuerelement<QComboBox>(this, "StichName"),
                            QStringLiteral("SELECT StichName FROM StichDefinitionen ORDER BY StichName ;"),
                            QStringLiteral("StichName"));
    fuelleAuswahlWennZeilen(steuerelement<QComboBox>(this, "Distanz"),
                            QStringLiteral("SELECT Distanz FROM Distanzen ORDER BY Distanz ;"), QStringLiteral("Distanz"));
    // True keeps the current selection while the lists are loaded; only a changed distance clears
    // it.
    fuelleWaffen(true);
}

void StichWaffenEditor::DistanzChange()
{
    // Runs from a signal, so a database error is shown here instead of being passed on.
    try {
        fuelleWaffen(false);
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().datenbankFehler(fehler);
    }
}

void StichWaffenEditor::fuelleWaffen(bool auswahlBehalten)
{
    const QStringList waffen = waffenDerDistanz(eingabe("Distanz"));
    for (QComboBox* liste : std::as_const(m_waffenListen)) {
        if (!auswahlBehalten)
            liste->setCurrentIndex(-1);
        fuelleAuswahl(liste, waffen);
    }
}

bool StichWaffenEditor::StichDistanzWaffeOk()
{
    if (eingabe("StichName").isEmpty())
        return fehler(programmText(1170, QStringLiteral("Der StichName darf nicht leer sein")), QStringLiteral("StichName"));
    if (eingabe("Distanz").isEmpty())
        return fehler(programmText(1171, QStringLiteral("Die Distanz darf nicht leer sein")), QStringLiteral("Distanz"));
    if (eingabe("Waffe").isEmpty())
        return fehler(programmText(1172, QStringLiteral("Die Waffe darf nicht leer sein")), QStringLiteral("Waffe"));
    return true;
}

void StichWaffenEditor::ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache)
{
    wendeSpracheAn(this, sprache, {{1001, "LabelStichName"}, {776, "LabelDistanz"}, {389, "LabelWaffe"}});
}

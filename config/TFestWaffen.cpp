/*
 * Edits weapons per distance. The weapon rows are keyed by distance and weapon name. waffenTabelle
 * describes the columns. The constructor builds the mask and binds each control to a column with a
 * default value. FuelleAuswahllisten offers the known distances, and DatenOk checks the input
 * before saving. The factor field is bound but hidden, so a new row is saved with factor 1 unless
 * a loaded row brought another value.
 */
#include "TFestWaffen.h"

#include "Steuerelemente.h"

#include "ui/SprachAnwendung.h"
#include "text/ProgrammSprache.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

namespace {

EditorTabelle waffenTabelle()
{
    // Distance and weapon name together form the key. Rows are ordered by distance and then by
    // name.
    return {.name = QStringLiteral("WaffenArten"),
            .ordnung = QStringLiteral("Distanz, WaffenName"),
            .felder = {EditorFeld::text(QStringLiteral("Distanz"), 10, QStringLiteral("Distanz")).alsSchluessel(),
                       EditorFeld::text(QStringLiteral("WaffenName"), 20, QStringLiteral("Waffenart")).alsSchluessel(),
                       EditorFeld::dezimal(QStringLiteral("WaffenFaktor"), 2, 3, QStringLiteral("Faktor")),
                       EditorFeld::jaNein(QStringLiteral("MitMunition"))},
            .speicherart = Speicherart::UpdateOrInsert};
}

} // namespace

TFestWaffen::TFestWaffen(const QString& datenbankName, QWidget* hauptfenster)
    : EditorFenster("TFestWaffen", QStringLiteral("Definition der Waffenarten"), waffenTabelle(), datenbankName,
                    hauptfenster)
{
    maske()->addWidget(beschriftung(this, "LabelDistanz", QStringLiteral("Distanz")), 0, 0);
    auto* distanz = neu<QComboBox>(this, "Distanz");
    maske()->addWidget(distanz, 0, 1);
    auto* waffe = textZeile("LabelWaffe", QStringLiteral("Waffenart"), "Waffe");
    // The factor is kept for lists; nobody needs to type it.
    auto* faktor = textZeile("LabelFaktor", QStringLiteral("Faktor"), "WaffenFaktor");
    // Both the field and its label are hidden, so the mask shows no gap where the factor would be.
    faktor->hide();
    steuerelement<QWidget>(this, "LabelFaktor")->hide();
    auto* munition = neu<QCheckBox>(this, "BoxMunInbegriffen");
    munition->setText(QStringLiteral("Munition im Doppel inbegriffen"));
    // The checkbox goes on a new row in column 1, beneath the input fields.
    maske()->addWidget(munition, maske()->rowCount(), 1);

    binde(distanz, QStringLiteral("Distanz"), -1);
    binde(waffe, QStringLiteral("WaffenName"), QString());
    binde(faktor, QStringLiteral("WaffenFaktor"), QStringLiteral("1"));
    // New entries start with ammunition counted as included.
    binde(munition, QStringLiteral("MitMunition"), true);
}

void TFestWaffen::FuelleAuswahllisten()
{
    fuelleAuswahl(steuerelement<QComboBox>(this, "Distanz"),
                  spaltenWerte(QStringLiteral("SELECT * FROM Distanzen ORDER BY Distanz ;"), QStringLiteral("Distanz")));
}

bool TFestWaffen::DatenOk()
{
    auto* faktor = steuerelement<QLineEdit>(this, "WaffenFaktor");
    // An emptied factor becomes 1 before any other check runs, so the field shows 1 even when the
    // save then fails.
    if (faktor->text().trimmed().isEmpty())
        faktor->setText(QStringLiteral("1"));
    // The checks run in this order, so when several fields are empty the error and the focus go to
    // the distance first.
    if (eingabe("Distanz").isEmpty())
        return fehler(programmText(1171, QStringLiteral("Die Distanz darf nicht leer sein")), QStringLiteral("Distanz"));
    // The weapon name is trimmed, so a name made only of blanks is refused.
    if (eingabe("Waffe").trimmed().isEmpty())
        return fehler(programmText(1172, QStringLiteral("Die Waffe darf nicht leer sein")), QStringLiteral("Waffe"));
    return true;
}

void TFestWaffen::ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache)
{
    // Title text 1096 is applied, then the three visible labels. The hidden factor label gets no
    // translation.
    zeigeTitel(sprache, 1096);
    wendeSpracheAn(this, sprache,
                   {{776, "LabelDistanz"},
                    {1006, "LabelWaffe"},
                    {1081, "BoxMunInbegriffen"}});
}

/*
 * Assigns the weapons of a distance to weapon categories; all three columns together form the key.
 * The constructor builds three combo boxes and binds them. FuelleAuswahllisten fills categories
 * and distances from their tables, then fills the weapons for the current distance. Changing the
 * category or the distance calls FuelleWaffen(false), which refills the weapon list and drops the
 * selected weapon. Database errors from that refill are shown in a dialog rather than leaving the
 * signal handler.
 */
#include "TFestWaffenkat.h"

#include "Steuerelemente.h"

#include "db/DatabaseError.h"
#include "ui/Dialoge.h"
#include "ui/SprachAnwendung.h"
#include "text/ProgrammSprache.h"

#include <QComboBox>
#include <QGridLayout>

namespace {

EditorTabelle waffenKategorienTabelle()
{
    return {.name = QStringLiteral("WaffenKategorien"),
            .ordnung = QStringLiteral("Kategorie, Distanz, WaffenName"),
            .felder = {EditorFeld::text(QStringLiteral("Kategorie"), 80, QStringLiteral("Kategorie")).alsSchluessel(),
                       EditorFeld::text(QStringLiteral("Distanz"), 10, QStringLiteral("Distanz")).alsSchluessel(),
                       EditorFeld::text(QStringLiteral("WaffenName"), 20, QStringLiteral("Waffenart")).alsSchluessel()}};
}

} // namespace

TFestWaffenkat::TFestWaffenkat(const QString& datenbankName, QWidget* hauptfenster)
    : EditorFenster("TFestWaffenkat", QStringLiteral("FestWaffenkat"), waffenKategorienTabelle(), datenbankName,
                    hauptfenster)
{
    // These two arrays run in parallel by row index: label name, control name and label text. The
    // loop bound of 3 must match their size.
    const std::pair<const char*, const char*> listen[] = {{"LabelKategorie", "WaffenKategorie"},
                                                          {"LabelDistanz", "Distanz"},
                                                          {"LabelWaffe", "Waffe"}};
    const QString texte[] = {QStringLiteral("Kategorie"), QStringLiteral("Distanz"), QStringLiteral("Waffenart")};
    for (int zeile = 0; zeile < 3; ++zeile) {
        maske()->addWidget(beschriftung(this, listen[zeile].first, texte[zeile]), zeile, 0);
        maske()->addWidget(neu<QComboBox>(this, listen[zeile].second), zeile, 1);
    }
    auto* kategorie = steuerelement<QComboBox>(this, "WaffenKategorie");
    auto* distanz = steuerelement<QComboBox>(this, "Distanz");
    binde(kategorie, QStringLiteral("Kategorie"), -1);
    binde(distanz, QStringLiteral("Distanz"), -1);
    binde(steuerelement<QComboBox>(this, "Waffe"), QStringLiteral("WaffenName"), -1);
    // Sets the widths of the three key columns in the list.
    setzeSpaltenBreiten({150, 50, 80});

    // Both the category and the distance trigger the refill. The weapons depend only on the
    // distance, but a change of category also clears the chosen weapon.
    for (QComboBox* auswahl : {kategorie, distanz})
        connect(auswahl, &QComboBox::currentIndexChanged, this, [this] {
            // The exception is caught inside the slot, because an exception must not pass from a
            // Qt slot into the event loop.
            try {
                FuelleWaffen(false);
            } catch (const DatabaseError& fehler) {
                Dialoge::aktuell().datenbankFehler(fehler);
            }
        });
}

void TFestWaffenkat::FuelleAuswahllisten()
{
    fuelleAuswahl(steuerelement<QComboBox>(this, "WaffenKategorie"),
                  spaltenWerte(QStringLiteral("SELECT * FROM WaffenKategorieNamen ORDER BY Kategorie ;"),
                               QStringLiteral("Kategorie")));
    fuelleAuswahl(steuerelement<QComboBox>(this, "Distanz"),
                  spaltenWerte(QStringLiteral("SELECT * FROM Distanzen ORDER BY Distanz ;"), QStringLiteral("Distanz")));
    // Passing true keeps the weapon that a loaded row or the user has already chosen when the
    // lists are refilled.
    FuelleWaffen(true);
}

void TFestWaffenkat::FuelleWaffen(bool auswahlBehalten)
{
    auto* waffe = steuerelement<QComboBox>(this, "Waffe");
    // The list is read before the selection is touched. If reading fails, the current weapon stays
    // selected.
    const QStringList waffen = waffenDerDistanz(eingabe("Distanz"));
    // Only a change the user makes to distance or category clears the weapon. The initial fill
    // passes true.
    if (!auswahlBehalten)
        waffe->setCurrentIndex(-1);
    fuelleAuswahl(waffe, waffen);
}

bool TFestWaffenkat::DatenOk()
{
    // The order of these checks decides which empty field receives the error first: distance, then
    // category, then weapon.
    if (eingabe("Distanz").isEmpty())
        return fehler(programmText(1171, QStringLiteral("Die Distanz darf nicht leer sein")), QStringLiteral("Distanz"));
    if (eingabe("WaffenKategorie").isEmpty())
        return fehler(programmText(1180, QStringLiteral("Die Kategorie darf nicht leer sein")), QStringLiteral("WaffenKategorie"));
    if (eingabe("Waffe").isEmpty())
        return fehler(programmText(1172, QStringLiteral("Die Waffe darf nicht leer sein")), QStringLiteral("Waffe"));
    return true;
}

void TFestWaffenkat::ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache)
{
    zeigeTitel(sprache, 1103);
    wendeSpracheAn(this, sprache,
                   {{844, "LabelKategorie"},
                    {776, "LabelDistanz"},
                    {1006, "LabelWaffe"}});
}

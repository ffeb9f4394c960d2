/*
 * Edits the wreath limits of the table KranzLimiten on top of StichWaffenEditor, which supplies
 * and checks the competition, distance and weapon. This file adds the age category, four limit
 * stages and a derivation. DatenOk accepts a row only when the base check passes, an age category
 * is chosen and limitenAlsZahlen turns all four limits into whole numbers. ButtonErgaenzenClick
 * starts from a mask on category E, reads the two differences, derives the other categories with
 * leiteKranzLimitenAb and saves each through ButtonSpeichernClick before putting the E values
 * back.
 */
#include "TFestKranzLimiten.h"

#include "KranzLimitenAbleitung.h"
#include "Steuerelemente.h"

#include "db/DatabaseError.h"
#include "ui/Dialoge.h"
#include "ui/SprachAnwendung.h"
#include "text/ProgrammSprache.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

namespace {

// These are the object names of the four limit lines. Index stufe - 1 gives the field of stage
// stufe, e.g. stage 3 is Limite3.
const char* const limitenFelder[] = {"Limite1", "Limite2", "Limite3", "Limite4"};

QString limitenBezeichnung(int stufe)
{
    return QStringLiteral("Kranzlimite Stufe %1").arg(stufe);
}

// The key is all four of competition, distance, weapon and age category, so each combination holds
// one row of four limits.
EditorTabelle kranzLimitenTabelle()
{
    EditorTabelle tabelle{
        .name = QStringLiteral("KranzLimiten"),
        .ordnung = QStringLiteral("Distanz, StichName, WaffenName, AltersKat"),
        .felder = {EditorFeld::text(QStringLiteral("StichName"), 40, QStringLiteral("Stich")).alsSchluessel(),
                   EditorFeld::text(QStringLiteral("Distanz"), 10, QStringLiteral("Distanz")).alsSchluessel(),
                   EditorFeld::text(QStringLiteral("WaffenName"), 20, QStringLiteral("Waffe")).alsSchluessel(),
                   EditorFeld::text(QStringLiteral("AltersKat"), 10, QStringLiteral("Alterskategorie")).alsSchluessel()}};
    // Appends Limite1 to Limite4 after the key columns, named to match limitenFelder and labelled
    // by limitenBezeichnung.
    for (int stufe = 1; stufe <= 4; ++stufe)
        tabelle.felder.append(EditorFeld::ganzzahl(QStringLiteral("Limite%1").arg(stufe), limitenBezeichnung(stufe)));
    return tabelle;
}

// The age category that the derivation starts from and returns to.
const QString grundKategorie = QStringLiteral("E");

} // namespace

TFestKranzLimiten::TFestKranzLimiten(const QString& datenbankName, QWidget* hauptfenster)
    : StichWaffenEditor("TFestKranzLimiten", QStringLiteral("Definition der Kranzlimiten"), kranzLimitenTabelle(),
                        datenbankName, hauptfenster)
{
    QGridLayout* raster = maske();
    int zeile = raster->rowCount();
    raster->addWidget(beschriftung(this, "LabelAlterskat", QStringLiteral("Alterskategorie")), zeile, 0);
    auto* alterskat = neu<QComboBox>(this, "Alterskat");
    // The box spans columns 1 and 2, so it is as wide as a limit line plus its hint.
    raster->addWidget(alterskat, zeile, 1, 1, 2);
    binde(alterskat, QStringLiteral("AltersKat"), -1);

    const char* hinweisNamen[] = {"LabelStufe1Hinweis", "LabelStufe2Hinweis", "LabelStufe3Hinweis", "LabelStufe4Hinweis"};
    const char* labelNamen[] = {"LabelLimite1", "LabelLimite2", "LabelLimite3", "LabelLimite4"};
    for (int stufe = 1; stufe <= 4; ++stufe) {
        zeile = raster->rowCount();
        raster->addWidget(beschriftung(this, labelNamen[stufe - 1], limitenBezeichnung(stufe)), zeile, 0);
        auto* limite = neu<QLineEdit>(this, limitenFelder[stufe - 1]);
        raster->addWidget(limite, zeile, 1);
        // Column 2 holds a hint; only stage 1 gets the text for a normal wreath.
        raster->addWidget(beschriftung(this, hinweisNamen[stufe - 1],
                                       stufe == 1 ? QStringLiteral("(normaler Kranz oder Kranzkarte)")
                                                  : QStringLiteral("(nur für abgestufte Kranzkarten)")),
                          zeile, 2);
        binde(limite, QStringLiteral("Limite%1").arg(stufe), QStringLiteral("0"));
    }

    // The differences belong to the derivation, not to a row: Clear keeps them.
    auto* differenzJV = textZeile("LabelDifferenzJV", QStringLiteral("Differenz für J und V"), "Differenz_J_V");
    // The preset differences 2 and 3 are only texts and are not bound to a column, so a save
    // writes them nowhere.
    differenzJV->setText(QStringLiteral("2"));
    auto* differenzJJSV = textZeile("LabelDifferenzJJSV", QStringLiteral("Differenz für JJ und SV"), "Differenz_JJ_SV");
    differenzJJSV->setText(QStringLiteral("3"));
    auto* ergaenzen = knopf(this, "ButtonErgaenzen",
                            QStringLiteral("Kranzlimite für diesen Stich  und diese Waffe ergänzen für S, J, JJ, V, SV"));
    raster->addWidget(ergaenzen, raster->rowCount(), 0, 1, 3);
    connect(ergaenzen, &QPushButton::clicked, this, &TFestKranzLimiten::ButtonErgaenzenClick);
}

void TFestKranzLimiten::FuelleAuswahllisten()
{
    StichWaffenEditor::FuelleAuswahllisten();
    fuelleAuswahlWennZeilen(steuerelement<QComboBox>(this, "Alterskat"),
                            QStringLiteral("SELECT Alterskat FROM Alterskategorien ORDER BY Alterskat ;"),
                            QStringLiteral("Alterskat"));
}

bool TFestKranzLimiten::DatenOk()
{
    if (!StichDistanzWaffeOk())
        return false;
    if (eingabe("Alterskat").isEmpty())
        return fehler(programmText(1173, QStringLiteral("Die Alterskategorie darf nicht leer sein")), QStringLiteral("Alterskat"));
    // limitenAlsZahlen reports its own error, so DatenOk only passes on whether a value came back.
    return limitenAlsZahlen().has_value();
}

std::optional<KranzLimiten4> TFestKranzLimiten::limitenAlsZahlen()
{
    // All four are checked for emptiness before any for its number.
    for (const char* feld : limitenFelder)
        if (eingabe(feld).trimmed().isEmpty()) {
            // A line that is blank after trimming counts as empty; the first empty field in stage
            // order is the one reported.
            fehler(QStringLiteral("Limiten dürfen nicht leer sein"), QLatin1String(feld));
            return std::nullopt;
        }
    KranzLimiten4 limiten{};
    for (int stufe = 1; stufe <= 4; ++stufe) {
        const char* feld = limitenFelder[stufe - 1];
        try {
            // ganzeZahl gets the stage name along with the text; an EingabeFehler from it stops
            // the loop at that stage's field.
            limiten[stufe - 1] = ganzeZahl(limitenBezeichnung(stufe), eingabe(feld));
        } catch (const EingabeFehler& falsch) {
            fehler(falsch.meldung(), QLatin1String(feld));
            return std::nullopt;
        }
    }
    return limiten;
}

void TFestKranzLimiten::ButtonErgaenzenClick()
{
    // The derivation needs a chosen competition, distance and weapon and category E in the mask,
    // e.g. a mask on category J is refused.
    if (eingabe("StichName").isEmpty() || eingabe("Distanz").isEmpty() || eingabe("Waffe").isEmpty()
        || eingabe("Alterskat") != grundKategorie) {
        fehler(QStringLiteral("Bitte vorhandene Limite auswählen mit Alterskategorie E"), QStringLiteral("Alterskat"));
        return;
    }
    qint64 differenzJV = 0;
    qint64 differenzJJSV = 0;
    // feld is moved on before the second number is read, so a bad JJ/SV difference is reported on
    // its own field, and a bad J/V difference stops before that second read.
    const char* feld = "Differenz_J_V";
    try {
        differenzJV = ganzeZahl(QStringLiteral("Differenz für J und V"), eingabe(feld));
        feld = "Differenz_JJ_SV";
        differenzJJSV = ganzeZahl(QStringLiteral("Differenz für JJ und SV"), eingabe(feld));
    } catch (const EingabeFehler& falsch) {
        fehler(falsch.meldung(), QLatin1String(feld));
        return;
    }
    // Limits that could not be saved for "E" would derive wrong rows for the others.
    const std::optional<KranzLimiten4> e = limitenAlsZahlen();
    if (!e)
        return;

    // Each derived category is selected, its four limits are written into the lines and it is
    // saved as its own row.
    for (const AbgeleiteteKranzLimiten& kategorie : leiteKranzLimitenAb(*e, differenzJV, differenzJJSV)) {
        // A category missing from the list stays unselected; its save says so.
        waehle("Alterskat", kategorie.alterskat);
        for (int stufe = 0; stufe < 4; ++stufe)
            setzeText(limitenFelder[stufe], QString::number(kategorie.limiten[stufe]));
        ButtonSpeichernClick();
    }
    // After the loop the mask shows the last derived category, so E and its numbers are put back
    // from e.
    waehle("Alterskat", grundKategorie);
    for (int stufe = 0; stufe < 4; ++stufe)
        setzeText(limitenFelder[stufe], QString::number((*e)[stufe]));
}

void TFestKranzLimiten::ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache)
{
    zeigeTitel(sprache, 1093);
    StichWaffenEditor::ZeigeEigeneFelderInSpracheAn(sprache);
    // Stages 2 to 4 share the hint entry 1055, as they share their built-in text.
    wendeSpracheAn(this, sprache,
                   {{1004, "LabelAlterskat"},
                    {1050, "LabelLimite1"},
                    {1051, "LabelLimite2"},
                    {1052, "LabelLimite3"},
                    {1053, "LabelLimite4"},
                    {1054, "LabelStufe1Hinweis"},
                    {1055, "LabelStufe2Hinweis"},
                    {1055, "LabelStufe3Hinweis"},
                    {1055, "LabelStufe4Hinweis"},
                    {1056, "LabelDifferenzJV"},
                    {1057, "LabelDifferenzJJSV"},
                    {1058, "ButtonErgaenzen"}});
}

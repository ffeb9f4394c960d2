/*
 * Builds the WHERE clause for a search on one field of a competition window. The view column is
 * named by the field and the competition number, and the value is written as SQL text or as a
 * number.
 */
#include "resultate/StichSuche.h"

#include "db/SqlLiteral.h"
#include "regeln/ZahlPruefung.h"
#include "text/Konverter.h"

namespace {

// Competitions 1 to 5 have their columns in the view Standblatt.
constexpr int letzterStichImStandblatt = 5;

QString spalte(StichSuchFeld feld)
{
    switch (feld) {
    case StichSuchFeld::Resultat: return QStringLiteral("Resultat");
    case StichSuchFeld::Tiefschuss: return QStringLiteral("Tiefschuss");
    case StichSuchFeld::Auszahlung: return QStringLiteral("Auszahlung");
    case StichSuchFeld::Waffe: return QStringLiteral("Waffe");
    case StichSuchFeld::Auszeichnung: return QStringLiteral("AuszArt");
    }
    return {};
}

// Whitespace alone compares with NULL. Any other text that StrengeZahl rejects stops the search
// with KonvertierungsFehler.
QString zahl(const QString& wert)
{
    if (wert.trimmed().isEmpty())
        return QStringLiteral("NULL");
    const auto zahl = StrengeZahl(wert);
    if (!zahl)
        throw KonvertierungsFehler(QStringLiteral("'%1' ist keine Zahl.").arg(wert));
    return sqlNumber(*zahl, 2);
}

} // namespace

QString stichSuchBedingung(StichSuchFeld feld, int stichNr, SuchOperator suchOperator, const QString& wert)
{
    if (!istVergleich(suchOperator) || stichNr < 1 || stichNr > letzterStichImStandblatt)
        return {};
    // Weapon and award compare as quoted text. For example, Resultat, competition 2 and '95' give
    // "WHERE Resultat2 " followed by the operator and the number.
    const bool text = feld == StichSuchFeld::Waffe || feld == StichSuchFeld::Auszeichnung;
    return QStringLiteral("WHERE %1%2 %3%4 ")
        .arg(spalte(feld), QString::number(stichNr), operatorText(suchOperator), text ? sqlText(wert) : zahl(wert));
}

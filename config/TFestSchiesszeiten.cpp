/*
 * Edits the shooting times in the table Schiesszeiten, one row per distance and day, with start
 * time, first and last relay, minutes per relay and targets per relay. The constructor adds a
 * distance choice and six text rows to the mask and binds each one to its column. The choice is
 * filled from the Distanzen table. Saving first checks the input with pruefeSchiessZeit, then
 * refuses any change that would leave booked targets outside the new relays or targets. Deleting
 * is refused while the stored range still holds bookings. Messages use m_sprache, which is set
 * when a language is applied.
 */
#include "TFestSchiesszeiten.h"

#include "Steuerelemente.h"

#include "anmeldung/AbloesenBuchung.h"
#include "db/DatabaseError.h"
#include "db/SqlQuery.h"
#include "ui/Dialoge.h"
#include "ui/SprachAnwendung.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

namespace {

// Distance and day together form the key, and the grid is sorted by distance, then day.
EditorTabelle schiesszeitenTabelle()
{
    return {.name = QStringLiteral("Schiesszeiten"),
            .ordnung = QStringLiteral("Distanz, Tag"),
            .felder = {EditorFeld::text(QStringLiteral("Distanz"), 10, QStringLiteral("Distanz")).alsSchluessel(),
                       EditorFeld::datum(QStringLiteral("Tag"), QStringLiteral("Tag")).alsSchluessel(),
                       EditorFeld::uhrzeit(QStringLiteral("Beginn"), QStringLiteral("Beginn")),
                       EditorFeld::ganzzahl(QStringLiteral("ErsteAbloese"), QStringLiteral("Erste Ablösung")),
                       EditorFeld::ganzzahl(QStringLiteral("LetzteAbloese"), QStringLiteral("Letzte Ablösung")),
                       EditorFeld::ganzzahl(QStringLiteral("AbloeseMinuten"), QStringLiteral("Minuten je Ablösung")),
                       EditorFeld::ganzzahl(QStringLiteral("Scheiben"), QStringLiteral("Scheiben je Ablösung"))}};
}

} // namespace

TFestSchiesszeiten::TFestSchiesszeiten(const QString& datenbankName, QWidget* hauptfenster)
    : EditorFenster("TFestSchiesszeiten", QStringLiteral("Definition der Schiesszeiten"), schiesszeitenTabelle(),
                    datenbankName, hauptfenster)
    , m_distanz(neu<QComboBox>(this, SchiessZeitFelder::distanz))
{
    // The distance row goes below the rows the mask already has.
    const int zeile = maske()->rowCount();
    maske()->addWidget(beschriftung(this, "LabelDistanz", QStringLiteral("Distanz")), zeile, 0);
    maske()->addWidget(m_distanz, zeile, 1);
    m_tag = textZeile("LabelTag", QStringLiteral("Tag (TT.MM.JJJJ)"), SchiessZeitFelder::tag);
    m_beginn = textZeile("LabelBeginn", QStringLiteral("Beginn (hh:mm)"), SchiessZeitFelder::beginn);
    m_ersteAbloese = textZeile("LabelErsteAbloese", QStringLiteral("Erste Ablösung"), SchiessZeitFelder::ersteAbloese);
    m_letzteAbloese =
        textZeile("LabelLetzteAbloese", QStringLiteral("Letzte Ablösung"), SchiessZeitFelder::letzteAbloese);
    m_abloeseMinuten =
        textZeile("LabelAbloeseMinuten", QStringLiteral("Minuten je Ablösung"), SchiessZeitFelder::abloeseMinuten);
    m_scheiben = textZeile("LabelScheiben", QStringLiteral("Scheiben je Ablösung"), SchiessZeitFelder::scheiben);
    // The four number fields accept digits only.
    for (QLineEdit* zahl : {m_ersteAbloese, m_letzteAbloese, m_abloeseMinuten, m_scheiben})
        nurZiffern(zahl);
    binde(m_distanz, QStringLiteral("Distanz"), -1);
    binde(m_tag, QStringLiteral("Tag"), QString());
    binde(m_beginn, QStringLiteral("Beginn"), QString());
    binde(m_ersteAbloese, QStringLiteral("ErsteAbloese"), QString());
    binde(m_letzteAbloese, QStringLiteral("LetzteAbloese"), QString());
    binde(m_abloeseMinuten, QStringLiteral("AbloeseMinuten"), QString());
    binde(m_scheiben, QStringLiteral("Scheiben"), QString());
}

void TFestSchiesszeiten::FuelleAuswahllisten()
{
    // Offers the distances from the Distanzen table, sorted.
    fuelleAuswahl(m_distanz, spaltenWerte(QStringLiteral("SELECT Distanz FROM Distanzen ORDER BY Distanz ;"),
                                          QStringLiteral("Distanz")));
}

SchiessZeitEingabe TFestSchiesszeiten::eingegeben() const
{
    return {eingabe(m_distanz),     eingabe(m_tag),           eingabe(m_beginn), eingabe(m_ersteAbloese),
            eingabe(m_letzteAbloese), eingabe(m_abloeseMinuten), eingabe(m_scheiben)};
}

bool TFestSchiesszeiten::DatenOk()
{
    // The typed values are checked as text, in the order the fields appear on screen.
    const SchiessZeitEingabe getippt = eingegeben();
    try {
        QStringList distanzen;
        // The distances currently offered in the choice are the ones pruefeSchiessZeit accepts.
        for (int i = 0; i < m_distanz->count(); ++i)
            distanzen.append(m_distanz->itemText(i));
        // The check also receives the relay ranges already booked on the typed distance and the
        // language table for its messages. The first failure is reported on the field it names.
        const Pruefergebnis ergebnis =
            pruefeSchiessZeit(getippt, distanzen, AbloesenBuchung::bereiche(datenbank(), getippt.distanz), m_sprache);
        if (!ergebnis.ok())
            return fehler(ergebnis.meldung, ergebnis.feld);
        // Even valid input is refused if it would drop bookings; that error is reported on the
        // first-relay field.
        if (const int gebucht = gebuchteAusserhalb(alsBereich(getippt)); gebucht > 0)
            return fehler(m_sprache
                              .text(1129, QStringLiteral("Ausserhalb der geänderten Schiesszeiten blieben %1 gebuchte "
                                                         "Scheiben. Es wurde nichts gespeichert."))
                              .arg(gebucht),
                          QLatin1String(SchiessZeitFelder::ersteAbloese));
    } catch (const DatabaseError& fehler) {
        // A database error during either check shows a dialog and stops the save.
        Dialoge::aktuell().datenbankFehler(fehler);
        return false;
    }
    return true;
}

int TFestSchiesszeiten::gebuchteAusserhalb(const SchiessZeitBereich& bereich)
{
    SqlQuery abfrage(datenbank());
    // Bookings are matched to the stored range of the typed distance and day whose first to last
    // relays contain the booking's relay. Of those, it counts the ones the new range would not
    // hold. Example: stored relays 1–10 with 8 targets, a booking in relay 9 on target 6. A new
    // range of 1–8 counts it (9 > 8); a new range of 1–10 with 5 targets also counts it (6 > 5).
    abfrage.add(QStringLiteral("SELECT COUNT(*) FROM AbloeseBuchungen b JOIN Schiesszeiten z ON z.Distanz = b.Distanz "
                               "AND b.AbloeseNr BETWEEN z.ErsteAbloese AND z.LetzteAbloese "
                               "WHERE z.Distanz = ? AND z.Tag = ? "
                               "AND (b.AbloeseNr < ? OR b.AbloeseNr > ? OR b.ScheibeNr > ?)"));
    abfrage.bind({bereich.distanz, bereich.tag, bereich.ersteAbloese, bereich.letzteAbloese, bereich.scheiben});
    abfrage.open();
    // A query that returns no row counts as 0.
    return abfrage.next() ? abfrage.value(0).toInt() : 0;
}

bool TFestSchiesszeiten::LoeschenErlaubt(const Werte&)
{
    // Without its relays (first after last) the range keeps none of its bookings.
    const SchiessZeitBereich ohneAbloesen{eingabe(m_distanz), getipptesDatum(eingabe(m_tag)), {}, 1, 0, 0, 0};
    const int gebucht = gebuchteAusserhalb(ohneAbloesen);
    if (gebucht == 0)
        return true;
    // The range is kept and the number of booked targets is shown.
    Dialoge::aktuell().fehler(
        m_sprache
            .text(1127, QStringLiteral("Auf diesen Schiesszeiten sind %1 Scheiben gebucht; sie werden nicht gelöscht."))
            .arg(gebucht));
    return false;
}

void TFestSchiesszeiten::ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache)
{
    // Kept so that later checks in DatenOk and LoeschenErlaubt word their messages in this
    // language.
    m_sprache = sprache;
    zeigeTitel(sprache, 1114);
    wendeSpracheAn(this, sprache,
                   {{776, "LabelDistanz"},
                    {1115, "LabelTag"},
                    {1116, "LabelBeginn"},
                    {1117, "LabelErsteAbloese"},
                    {1118, "LabelLetzteAbloese"},
                    {1119, "LabelAbloeseMinuten"},
                    {1120, "LabelScheiben"}});
}

// The doubles of a result window: loading the shooter's doubles into the pick
// list and the fields, opening a new double, renumbering best first, and
// reading the doubles of a competition that another competition accumulates.
#include "resultate/TSFStich.h"
#include "registrierung/TSFSchuetzen.h"

#include "kern/DoppelSpeicher.h"
#include "db/GleitkommaSpalte.h"
#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "regeln/Kranz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

void TSFStich::NimmDoppel(const ResultatZeile& query, const DoppelKopf& kopf)
{
    Doppel d;
    // Only the base part comes from the header row; the fields below come from the query.
    static_cast<DoppelKopf&>(d) = kopf;
    // A flag is set only for the stored value 1. Any other value, null included, reads as false.
    d.ak = query.value(QStringLiteral("AK")).toInt() == 1;
    d.akGedruckt = query.value(QStringLiteral("AKGedruckt")).toInt() == 1;
    d.akSchicken = query.value(QStringLiteral("AKSchicken")).toInt() == 1;
    d.kaSchicken = query.value(QStringLiteral("KASchicken")).toInt() == 1;
    d.figTreffer = query.value(QStringLiteral("FS18FigTreffer")).toInt() == 1;
    // Kept as read, as QVariant, so a null value reaches the formatting unchanged.
    d.wiederholungen = query.value(QStringLiteral("Wiederholungen"));
    d.nuller = query.value(QStringLiteral("Nuller"));
    d.doppelGeld = query.value(QStringLiteral("DoppelGeld"));
    d.munition = query.value(QStringLiteral("Munition"));
    d.sortiert = query.value(QStringLiteral("SchuesseSortiert")).toString();
    m_doppel.append(d);
}

void TSFStich::ZeigeDoppel(int index, const QString& nr)
{
    LadeDoppel(m_doppel.at(index));
    // The shots are looked up by the double's own number, not by its index in the list.
    LadeEinzelschuesse(nr, m_doppel.at(index).nr);
}

void TSFStich::LadeDoppel(const Doppel& d)
{
    waehleWaffe(d.waffe);
    // Result and wreath limit use the competition's decimals; deep shot and counts use none, and
    // money uses two.
    const int stellen = dezimalen();
    feld("Resultat")->setText(ZahlOderLeer(d.resultat, stellen));
    feld("Tiefschuss")->setText(ZahlOderLeer(d.tiefschuss, 0));
    feld("Auszahlung")->setText(ZahlOderNull(d.auszahlung, 2));
    feld("KKWert")->setText(ZahlOderNull(d.stufe, 2));
    feld("Kranzlimite")->setText(ZahlOderNull(d.limite, stellen));
    feld("DoppelGeld")->setText(ZahlOderNull(d.doppelGeld, 2));
    feld("Munition")->setText(ZahlOderNull(d.munition, 0));
    feld("Wiederholungen")->setText(ZahlOderNull(d.wiederholungen, 0));
    feld("AnzahlNuller")->setText(ZahlOderNull(d.nuller, 0));
    feld("DoppelNr")->setText(QString::number(d.nr));
    // An accumulating competition keeps the sorted shots its double holds.
    feld("SchuesseSortiert")->setText(d.sortiert);
    control<QCheckBox>("BoxKarte")->setChecked(d.ak);
    control<QCheckBox>("BoxAKGedruckt")->setChecked(d.akGedruckt);
    control<QCheckBox>("BoxAKSchicken")->setChecked(d.akSchicken);
    control<QCheckBox>("BoxKranzSchicken")->setChecked(d.kaSchicken);
    control<QCheckBox>("BoxFigTreffer")->setChecked(d.figTreffer);
    const Auszeichnung wahl = AuszeichnungAusCode(d.art);
    ZeigeAuszeichnung(wahl);
    // The wreath of the field shooting is shown by its box.
    control<QCheckBox>("BoxKranz")->setChecked(m_schuetzen.optionen().opFsModus && m_stichNr == 2
                                               && wahl == Auszeichnung::Kranz);
}

void TSFStich::LadeEinzelschuesse(const QString& nr, int doppelNr)
{
    QTableWidget* grid = einzelschuesse();
    // With the grid hidden there are no shots to show.
    if (grid->isHidden())
        return;
    const QMap<int, QVariant> werte = m_schuetzen.gespeicherteSchuesse().doppel(nr, stichName(), doppelNr);
    // Row 0 shows shot 1. A shot missing from the map gives an empty QVariant.
    for (int zeile = 0; zeile < grid->rowCount(); ++zeile)
        grid->item(zeile, 1)->setText(ZahlOderLeer(werte.value(zeile + 1), dezimalen()));
}

bool TSFStich::HoleResultat(const QString& nr)
{
    // Clearing first means that a shooter without doubles leaves the fields empty instead of
    // showing the previous shooter's entry.
    LeereStich();
    return ZeigeErstesDoppel(nr);
}

void TSFStich::EroeffneNeuesDoppel()
{
    // When no new number is given, nothing changes. With a weapon chosen the new double is saved
    // at once; otherwise the cursor waits in the weapon.
    if (!NummeriereNeuesDoppel())
        return;
    if (WaffeGewaehlt()) {
        feld("Resultat")->setFocus();
        Speichern();
    } else {
        waffe()->setFocus();
    }
}

Kumulierung TSFStich::KumuliereDoppel(int n, StichwertModus modus)
{
    SqlQuery query(m_schuetzen.datenbank());
    // Best results come first and empty results last. For example, stored 95, empty and 98 are
    // read as 98, 95, none.
    query.add(QStringLiteral("SELECT ") + gleitkommaSpalte(QStringLiteral("Resultat")) + QStringLiteral(" FROM Resultate ")
              + doppelBedingung(schuetzeNr())
              + QStringLiteral(" ORDER BY Resultat DESC NULLS LAST ;"));
    query.open();
    QList<std::optional<double>> resultate;
    while (query.next()) {
        const QVariant resultat = query.value(0);
        resultate.append(resultat.isNull() ? std::nullopt : std::optional<double>(resultat.toDouble()));
    }
    // The leading :: calls the free function of the same name rather than this member.
    return ::KumuliereDoppel(resultate, n, modus);
}

// The doubles of a result window: loading the shooter's doubles into the pick
// list and the fields, opening a new double, renumbering best first, and
// reading the doubles of a competition that another competition accumulates.
#include "TSFStich.h"
#include "TSFSchuetzen.h"

#include "db/GleitkommaSpalte.h"
#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "regeln/DoppelVerwaltung.h"
#include "regeln/Kranz.h"
#include "ui/Dialoge.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

namespace {

// A NULL value gives an empty field. Any other value has a fixed number of decimals, for example
// 95.5 with 1 gives "95.5".
QString zahlOderLeer(const QVariant& wert, int dezimalen)
{
    return wert.isNull() ? QString() : QString::number(wert.toDouble(), 'f', dezimalen);
}

// A NULL value converts to 0, so with 2 decimals it shows "0.00". This is used for the computed
// amounts, which never appear empty.
QString zahlOderNull(const QVariant& wert, int dezimalen)
{
    return QString::number(wert.toDouble(), 'f', dezimalen);
}

} // namespace

QString TSFStich::schuetzeNr() const
{
    return m_schuetzen.schuetzeNr();
}

// Matches the rows of one shooter in this competition. The competition is named by the window
// title, so the title must equal the StichName stored in the database.
QString TSFStich::doppelBedingung(const QString& nr) const
{
    return QStringLiteral("WHERE SchuetzeNr = ") + sqlText(nr) + QStringLiteral(" AND StichName = ")
        + sqlText(stichName());
}

// The doubles are read ordered by DoppelNr, and the pick list is rebuilt row by row alongside
// m_doppel, so both stay index-aligned. The decimal columns are built with gleitkommaSpalte, and
// below they are read back under their plain column names.
void TSFStich::ZeigeDoppelPicklisteNeuAn(const QString& nr)
{
    SqlQuery query(m_schuetzen.datenbank());
    QStringList spalten{QStringLiteral("DoppelNr, AuszeichnungArt, WaffenName, Tiefschuss, AK, AKGedruckt, "
                                       "AKSchicken, KASchicken, FS18FigTreffer, Wiederholungen, Nuller, Munition")};
    for (const char* dezimal : {"Resultat", "Auszahlung", "AuszeichnungStufe", "Limite1", "DoppelGeld"})
        spalten << gleitkommaSpalte(QLatin1String(dezimal));
    query.add(QStringLiteral("SELECT ") + spalten.join(QStringLiteral(", ")) + QStringLiteral(" FROM Resultate"));
    query.add(doppelBedingung(nr) + QStringLiteral(" ORDER BY DoppelNr ;"));
    query.open();
    m_doppel.clear();
    QTableWidget* liste = pickliste();
    liste->setRowCount(0);
    while (query.next()) {
        Doppel d;
        d.nr = query.value(QStringLiteral("DoppelNr")).toInt();
        d.resultat = query.value(QStringLiteral("Resultat"));
        d.art = query.value(QStringLiteral("AuszeichnungArt")).toString();
        d.waffe = query.value(QStringLiteral("WaffenName")).toString();
        d.tiefschuss = query.value(QStringLiteral("Tiefschuss"));
        d.auszahlung = query.value(QStringLiteral("Auszahlung"));
        d.stufe = query.value(QStringLiteral("AuszeichnungStufe"));
        d.limite = query.value(QStringLiteral("Limite1"));
        // A flag counts as set only when it is stored as 1; NULL converts to 0 and counts as
        // unset.
        d.ak = query.value(QStringLiteral("AK")).toInt() == 1;
        d.akGedruckt = query.value(QStringLiteral("AKGedruckt")).toInt() == 1;
        d.akSchicken = query.value(QStringLiteral("AKSchicken")).toInt() == 1;
        d.kaSchicken = query.value(QStringLiteral("KASchicken")).toInt() == 1;
        d.figTreffer = query.value(QStringLiteral("FS18FigTreffer")).toInt() == 1;
        d.wiederholungen = query.value(QStringLiteral("Wiederholungen"));
        d.nuller = query.value(QStringLiteral("Nuller"));
        d.doppelGeld = query.value(QStringLiteral("DoppelGeld"));
        d.munition = query.value(QStringLiteral("Munition"));
        m_doppel.append(d);

        const int zeile = liste->rowCount();
        liste->insertRow(zeile);
        liste->setItem(zeile, 0, new QTableWidgetItem(QString::number(d.nr)));
        liste->setItem(zeile, 1, new QTableWidgetItem(zahlOderLeer(d.resultat, dezimalen())));
    }
}

// The weapon is selected first, then the fields are filled. Result and low shot stay empty for
// NULL, while the amounts, limit and counts show 0. The decimals come from dezimalen().
void TSFStich::LadeDoppel(const Doppel& d)
{
    waehleWaffe(d.waffe);
    const int stellen = dezimalen();
    feld("Resultat")->setText(zahlOderLeer(d.resultat, stellen));
    feld("Tiefschuss")->setText(zahlOderLeer(d.tiefschuss, 0));
    feld("Auszahlung")->setText(zahlOderNull(d.auszahlung, 2));
    feld("KKWert")->setText(zahlOderNull(d.stufe, 2));
    feld("Kranzlimite")->setText(zahlOderNull(d.limite, stellen));
    feld("DoppelGeld")->setText(zahlOderNull(d.doppelGeld, 2));
    feld("Munition")->setText(zahlOderNull(d.munition, 0));
    feld("Wiederholungen")->setText(zahlOderNull(d.wiederholungen, 0));
    feld("AnzahlNuller")->setText(zahlOderNull(d.nuller, 0));
    feld("DoppelNr")->setText(QString::number(d.nr));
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

// Does nothing while the grid is hidden. The grid's row count bounds the shots: stored shot
// numbers outside 1 to rowCount are ignored, and rows without a stored shot show empty. Example:
// 10 rows and shots 1 to 6 stored leave rows 7 to 10 blank.
void TSFStich::LadeEinzelschuesse(const QString& nr, int doppelNr)
{
    QTableWidget* grid = einzelschuesse();
    if (grid->isHidden())
        return;
    SqlQuery query(m_schuetzen.datenbank());
    query.add(QStringLiteral("SELECT SchussNr, ") + gleitkommaSpalte(QStringLiteral("SchussWert"))
              + QStringLiteral(" FROM EinzelSchuesse ") + doppelBedingung(nr)
              + QStringLiteral(" AND DoppelNr = ") + sqlNumber(doppelNr) + QStringLiteral(" ;"));
    query.open();
    QList<QVariant> werte(grid->rowCount());
    while (query.next()) {
        const int schuss = query.value(0).toInt();
        if (schuss >= 1 && schuss <= grid->rowCount())
            werte[schuss - 1] = query.value(1);
    }
    for (int zeile = 0; zeile < grid->rowCount(); ++zeile)
        grid->item(zeile, 1)->setText(zahlOderLeer(werte.at(zeile), dezimalen()));
}

bool TSFStich::HoleResultat(const QString& nr)
{
    // Emptying first keeps no value of the previous shooter. Without doubles the window stays
    // hidden and false is returned.
    LeereStich();
    ZeigeDoppelPicklisteNeuAn(nr);
    if (m_doppel.isEmpty()) {
        LeereStich();
        return false;
    }
    pickliste()->setCurrentCell(0, 0);
    LadeDoppel(m_doppel.first());
    LadeEinzelschuesse(nr, m_doppel.first().nr);
    show();
    return true;
}

// The row counts from 1 and is clamped: with 3 doubles, 7 loads the third and 0 the first. The
// double is then loaded as if double-clicked.
void TSFStich::WaehleDoppel(int zeile)
{
    if (m_doppel.isEmpty())
        return;
    pickliste()->setCurrentCell(std::clamp(zeile, 1, int(m_doppel.size())) - 1, 0);
    DBGridSF4DblClick();
}

void TSFStich::DBGridSF4DblClick()
{
    if (m_doppel.isEmpty())
        return;
    // Without a current row (-1), the first double is loaded.
    const int zeile = std::max(pickliste()->currentRow(), 0);
    LadeDoppel(m_doppel.at(zeile));
    LadeEinzelschuesse(schuetzeNr(), m_doppel.at(zeile).nr);
}

void TSFStich::EroeffneNeuesDoppel()
{
    // The next number is the count plus one: with doubles 1 and 2 stored, the new one is 3. With a
    // weapon chosen it is saved at once; otherwise only the weapon gets the cursor and nothing is
    // saved yet.
    if (m_doppel.size() >= m_maxAnzahlDoppel) {
        Dialoge::aktuell().fehler(QStringLiteral("Maximale Anzahl Doppel erreicht"));
        return;
    }
    feld("DoppelNr")->setText(QString::number(m_doppel.size() + 1));
    LeereDoppelFelder();
    if (WaffeGewaehlt()) {
        feld("Resultat")->setFocus();
        Speichern();
    } else {
        waffe()->setFocus();
    }
}

bool TSFStich::SortiereDoppelInPickliste()
{
    // Renumbers only when this competition sorts its doubles. A NULL result or low shot leaves
    // that part of the rank unset.
    if (!m_doppelSortiert)
        return false;
    QList<DoppelRang> raenge;
    for (const Doppel& d : m_doppel) {
        DoppelRang rang;
        rang.nr = d.nr;
        if (!d.resultat.isNull())
            rang.resultat = d.resultat.toDouble();
        if (!d.tiefschuss.isNull())
            rang.tiefschuss = d.tiefschuss.toInt();
        raenge.append(rang);
    }
    return SortiereDoppel(m_schuetzen.datenbank(), schuetzeNr(), stichName(), raenge);
}

// The results come from the database, not from the pick list, for the shooter in the registration
// mask. They are ordered best first with NULL last and passed on as optional values. The leading
// :: calls the free function rather than this member of the same name.
Kumulierung TSFStich::KumuliereDoppel(int n, StichwertModus modus)
{
    SqlQuery query(m_schuetzen.datenbank());
    query.add(QStringLiteral("SELECT ") + gleitkommaSpalte(QStringLiteral("Resultat")) + QStringLiteral(" FROM Resultate ")
              + doppelBedingung(schuetzeNr())
              + QStringLiteral(" ORDER BY Resultat DESC NULLS LAST ;"));
    query.open();
    QList<std::optional<double>> resultate;
    while (query.next()) {
        const QVariant resultat = query.value(0);
        resultate.append(resultat.isNull() ? std::nullopt : std::optional<double>(resultat.toDouble()));
    }
    return ::KumuliereDoppel(resultate, n, modus);
}

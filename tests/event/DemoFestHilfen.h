#pragma once

// What the tests of the three demo festivals share: the demo made once in a
// fresh folder within a minute, a second run that changes nothing, rules
// checked row by row against values worked out by hand, and every list and
// print format of the delivered database drawn on the demo's rows without a
// message.
#include "SkriptDialoge.h"

#include "db/Database.h"
#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "liste/TSFList.h"
#include "registrierung/TSFPrint.h"
#include "settings/AllgEinstellungen.h"
#include "start/DemoFest.h"
#include "zeichnen/MalerHilfen.h"
#include "zeichnen/Masseinheiten.h"
#include "zeichnen/PapierFlaeche.h"
#include "zeichnen/ZeichenRekorder.h"
#include <QFontMetricsF>

#include <QElapsedTimer>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace DemoFestTest {

// A rule, the SQL of one computed value and that value by hand.
struct Fall
{
    const char* regel;
    QString sql;
    QVariant erwartet;
};

class Demo
{
public:
    explicit Demo(DemoFest::Art art) : m_art(art) {}

    // Creates the demo; the time it took in milliseconds.
    qint64 erstelle()
    {
        QElapsedTimer uhr;
        uhr.start();
        const bool neu = DemoFest::erstelle(m_ordner.path(), m_art);
        const qint64 dauer = uhr.elapsed();
        if (!neu)
            return -1;
        m_db = std::make_unique<Database>(QDir(m_ordner.path()).filePath(QStringLiteral("sf.fdb")));
        m_db->open();
        return dauer;
    }

    Database& db() { return *m_db; }
    QString ordner() const { return m_ordner.path(); }
    SkriptDialoge& dialoge() { return m_dialoge; }

    QVariant wert(const QString& sql)
    {
        SqlQuery abfrage(*m_db);
        abfrage.add(sql);
        abfrage.open();
        return abfrage.next() ? abfrage.value(0) : QVariant();
    }

    QStringList spalte(const QString& sql)
    {
        QStringList werte;
        SqlQuery abfrage(*m_db);
        abfrage.add(sql);
        abfrage.open();
        while (abfrage.next())
            werte.append(abfrage.value(0).toString());
        return werte;
    }

    // What the demo computed, in a few sums that any change would move.
    QStringList fingerabdruck()
    {
        return {wert("SELECT COUNT(*) || '/' || COALESCE(SUM(GesamtResultat), 0) || '/' || SUM(TotalDoppel) "
                     "FROM SFSchuetzen").toString(),
                wert("SELECT COUNT(*) || '/' || COALESCE(SUM(Resultat), 0) || '/' || SUM(Auszahlung) || '/' || "
                     "SUM(AuszeichnungStufe) FROM Resultate").toString(),
                wert("SELECT COUNT(*) || '/' || COALESCE(SUM(ResultatG), 0) FROM Gruppen").toString(),
                wert("SELECT COUNT(*) || '/' || COALESCE(SUM(Resultat), 0) FROM SFVereinsWettkampf").toString()};
    }

    // A second run finds the festival and leaves it as it is, a change made
    // in between included.
    void zweiterLaufAendertNichts()
    {
        m_db->execute(QStringLiteral("UPDATE SFSchuetzen SET Bemerkungen = 'geprüft' WHERE Nr = '1'"));
        const QStringList vorher = fingerabdruck();
        QVERIFY(!DemoFest::erstelle(ordner(), m_art));
        QCOMPARE(fingerabdruck(), vorher);
        QCOMPARE(wert(QStringLiteral("SELECT Bemerkungen FROM SFSchuetzen WHERE Nr = '1'")).toString(),
                 QStringLiteral("geprüft"));
    }

    void pruefeFall()
    {
        QFETCH(QString, sql);
        QFETCH(QVariant, erwartet);
        const QVariant berechnet = wert(sql);
        if (erwartet.typeId() == QMetaType::Double)
            QCOMPARE(berechnet.toDouble(), erwartet.toDouble());
        else
            QCOMPARE(berechnet.toString(), erwartet.toString());
    }

    // Every list format of the delivered database, on the demo's rows of its
    // mask, on paper through the recording surface.
    void formatZeilen(bool druck)
    {
        QTest::addColumn<QString>("maske");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("tabelle");
        SqlQuery formate(*m_db);
        formate.add(druck ? QStringLiteral("SELECT MaskenName, FormatName, TabellenName FROM PrintDefinitionen "
                                           "ORDER BY MaskenName, FormatName")
                          : QStringLiteral("SELECT MaskenName, FormatName, '' FROM ListDefinitionen "
                                           "ORDER BY MaskenName, FormatName"));
        formate.open();
        while (formate.next())
            QTest::addRow("%s", qPrintable(formate.value(1).toString()))
                << formate.value(0).toString() << formate.value(1).toString() << formate.value(2).toString();
    }

    // The texts drawn on one line wider than their box, which paper cuts off:
    // each text and box once, measured in the font the paper draws with.
    static QStringList abgeschnitteneTexte(const ZeichenRekorder& rekorder)
    {
        QStringList abgeschnitten;
        for (const ZeichenRekorder::Eintrag& e : rekorder.alle(ZeichenRekorder::Art::Text)) {
            // A box of no width is a value the format keeps but does not show.
            if (e.textArt.umbruch || e.textArt.drehung != 0 || e.text.trimmed().isEmpty() || e.kasten.width() <= 0)
                continue;
            const QFontMetricsF metrik(
                MalerHilfen::schrift(Masseinheiten::schriftHoehe(PapierFlaeche::grundSchrift, e.schrift.faktor),
                                     e.schrift));
            const double breite = metrik.horizontalAdvance(e.text);
            // A tenth of a millimetre is rounding, not a cut.
            if (breite <= e.kasten.width() + 1)
                continue;
            const QString fall = QStringLiteral("\"%1\" %2 > %3 bei x %4")
                                     .arg(e.text)
                                     .arg(qRound(breite))
                                     .arg(e.kasten.width())
                                     .arg(e.kasten.left());
            if (!abgeschnitten.contains(fall))
                abgeschnitten << fall;
        }
        return abgeschnitten;
    }

    void listeGezeichnet()
    {
        QFETCH(QString, maske);
        QFETCH(QString, format);
        m_dialoge.leeren();
        const AllgEinstellungen optionen = AllgEinstellungen::InitAllgEinstellungen(*m_db);
        TSFList liste(*m_db, optionen, ordner());
        const QRegularExpressionMatch ziffer = QRegularExpression(QStringLiteral("(\\d)( kurz)?$")).match(format);
        const int n = ziffer.hasMatch() ? ziffer.captured(1).toInt() : 1;
        const bool final = format.contains(QLatin1String("Final"));
        const bool issf = format.contains(QLatin1String("ISSF")) || format.contains(QLatin1String("Wettkampf"));
        QString stich = wert(QStringLiteral("SELECT FIRST 1 StichName FROM StichDefinitionen WHERE StichNr = %1 "
                                            "ORDER BY StichIstFinal %2, StichName")
                                 .arg(n)
                                 .arg(final ? QStringLiteral("DESC") : QString()))
                            .toString();
        QString unter;
        int unterZeilen = 0;
        QString abfrage;
        if (maske == QLatin1String("Gruppen")) {
            const QString art = wert(QStringLiteral("SELECT FIRST 1 a.GruppenArtName FROM GruppenArten a JOIN "
                                                    "StichDefinitionen s ON s.StichName = a.StichName WHERE "
                                                    "s.StichNr = %1 ORDER BY a.GruppenArtName")
                                         .arg(n))
                                    .toString();
            if (!art.isEmpty())
                stich = wert(QStringLiteral("SELECT StichName FROM GruppenArten WHERE GruppenArtName = ")
                             + sqlText(art))
                            .toString();
            abfrage = QStringLiteral("SELECT * FROM Gruppen WHERE GruppenArtG = ") + sqlText(art);
            unter = QStringLiteral("GruppenSchuetzenDaten");
            unterZeilen = format.endsWith(QLatin1String(" kurz")) ? 0 : 5;
        } else if (maske == QLatin1String("Rangeurliste")) {
            abfrage = QStringLiteral("SELECT * FROM Rangeurliste");
        } else if (maske == QLatin1String("Vereine")) {
            abfrage = QStringLiteral("SELECT * FROM SFVereinsWettkampf WHERE Teilnehmer > 0");
        } else if (issf) {
            abfrage = QStringLiteral("SELECT * FROM Standblatt1 WHERE Resultat1 > 0 AND DoppelNr1 = 1 AND StichName1 = ")
                + sqlText(stich);
        } else if (format.startsWith(QLatin1String("Rangliste Verein"))) {
            abfrage = QStringLiteral("SELECT * FROM Standblatt WHERE Resultat%1 > 0 AND StichName%1 = ").arg(n)
                + sqlText(stich);
        } else {
            abfrage = QStringLiteral("SELECT * FROM Standblatt%1 WHERE Resultat%1 > 0").arg(n);
        }
        if (final || format == QLatin1String("Gruppenrangliste ISSF 1")) {
            liste.EinzelschussAbfrage = {QStringLiteral("SELECT * FROM EinzelSchuesse "),
                                         QStringLiteral("WHERE StichName  = ") + sqlText(stich),
                                         QStringLiteral("AND   DoppelNr   = 1 ")};
            liste.StechschussAbfrage = {QStringLiteral("SELECT * FROM StechSchuesse "),
                                        QStringLiteral("WHERE StichName  = ") + sqlText(stich),
                                        QStringLiteral("AND   DoppelNr   = 1 ")};
        }
        liste.ListenFormatNr = n;
        liste.UniQuerySF2().lines() = {abfrage};
        liste.ListeAnzeigen(maske, unter, stich, n, false, unterZeilen, format);
        ZeichenRekorder rekorder(2970);
        liste.zeichnePapier(rekorder, 999);
        QVERIFY2(m_dialoge.fehlerTexte.isEmpty(), qPrintable(m_dialoge.fehlerTexte.join('\n')));
        QVERIFY(!rekorder.texte().isEmpty());
        const QStringList abgeschnitten = abgeschnitteneTexte(rekorder);
        QVERIFY2(abgeschnitten.isEmpty(), qPrintable(abgeschnitten.join(QLatin1Char('\n'))));
    }

    // Every print format by name, one record and, for label sheets, all.
    void druckGezeichnet()
    {
        QFETCH(QString, maske);
        QFETCH(QString, format);
        QFETCH(QString, tabelle);
        m_dialoge.leeren();
        QPrinter drucker;
        TSFPrint print(*m_db, drucker, ordner());
        ZeichenRekorder rekorder(2970);
        print.zeichneAuf(&rekorder);
        const QString alle = QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2").arg(tabelle);
        // The shooting card of a shooter with an entry in every competition he could buy.
        const QString eine = tabelle == QLatin1String("Standblatt")
            ? QStringLiteral("SELECT * FROM Standblatt WHERE Nr = (SELECT FIRST 1 SchuetzeNr FROM Resultate "
                             "GROUP BY SchuetzeNr ORDER BY COUNT(*) DESC, SchuetzeNr)")
            : alle;
        print.UniQuerySF2().lines() = {eine};
        print.UniQuerySF2().open();
        const bool satz = print.UniQuerySF2().next();
        print.UniQuerySF2().open();
        print.PrintNormal(maske, 1, format, false);
        print.UniQuerySF2().lines() = {alle};
        print.UniQuerySF2().open();
        print.PrintEtiketten(maske, 1, format);
        QVERIFY2(m_dialoge.fehlerTexte.isEmpty(), qPrintable(m_dialoge.fehlerTexte.join('\n')));
        // A demo without groups has no group to print.
        QVERIFY(!satz || !rekorder.texte().isEmpty());
        const QStringList abgeschnitten = abgeschnitteneTexte(rekorder);
        QVERIFY2(abgeschnitten.isEmpty(), qPrintable(abgeschnitten.join(QLatin1Char('\n'))));
    }

private:
    DemoFest::Art m_art;
    QTemporaryDir m_ordner;
    SkriptDialoge m_dialoge;
    std::unique_ptr<Database> m_db;
};

// The cases of a rule table as test rows.
inline void fallZeilen(std::initializer_list<Fall> faelle)
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariant>("erwartet");
    for (const Fall& fall : faelle)
        QTest::newRow(fall.regel) << fall.sql << fall.erwartet;
}

} // namespace DemoFestTest

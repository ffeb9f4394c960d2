// The shooting times of the festival: the checks of a typed range, and the
// editor driven through its window on a real event database, bookings in
// its relays among the data.
#include "PlanwerkTestHilfen.h"
#include "SchiessZeitPruefung.h"
#include "SkriptDialoge.h"
#include "TFestSchiesszeiten.h"
#include "TestDatenbank.h"

#include "text/SprachTabelle.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

// Checks the validation of a typed shooting-time range in two ways: directly, through
// pruefeSchiessZeit with a table of cases, and through the TFestSchiesszeiten editor on a fresh
// test database per test. The editor tests type into named line edits and click buttons, then
// compare the scripted dialogs' messages, the focused control and the rows in Schiesszeiten.
// Bookings in AbloeseBuchungen guard a range against deletion and against a change that would
// leave them outside. The metatype declaration lets SchiessZeitEingabe serve as a QTest data
// column.
Q_DECLARE_METATYPE(SchiessZeitEingabe)

namespace {

// Saturday 12 June 2027: relays 1 to 4 of 300m.
const SchiessZeitBereich samstag{QStringLiteral("300m"), QDate(2027, 6, 12), QTime(8, 0), 1, 4, 30, 6};

// One control name with the text to type into it; the text is read as UTF-8 so umlauts arrive
// intact.
struct Typ
{
    const char* feld;
    const char* text;
};

void tippe(QWidget* fenster, const QList<Typ>& werte)
{
    // Fields not listed keep their text, so a call can change a few values of a loaded range and
    // leave the rest.
    for (const Typ& wert : werte)
        control<QLineEdit>(fenster, wert.feld)->setText(QString::fromUtf8(wert.text));
}

void waehleDistanz(QWidget* fenster, const QString& distanz)
{
    auto* liste = control<QComboBox>(fenster, "Distanz");
    // findText gives -1 for a distance not in the list, which leaves the combo box with nothing
    // selected.
    liste->setCurrentIndex(liste->findText(distanz));
}

// Sunday's relays 5 to 8 of 300m, as typed.
const QList<Typ> sonntag{{"Tag", "13.6.2027"}, {"Beginn", "13:30"},       {"ErsteAbloese", "5"},
                         {"LetzteAbloese", "8"}, {"AbloeseMinuten", "45"}, {"Scheiben", "10"}};

} // namespace

class TstFestSchiesszeiten : public QObject
{
    Q_OBJECT

private slots:
    // Each row starts from gut, a valid Sunday range of relays 5 to 8, and changes one or two
    // fields. An empty message and an empty field mean the input passes.
    void pruefung_data()
    {
        QTest::addColumn<SchiessZeitEingabe>("eingabe");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("feld");
        const SchiessZeitEingabe gut{"300m", "13.06.2027", "13:30", "5", "8", "45", "10"};
        // Copies gut and applies the change, so every row differs from the valid input only where
        // its lambda says.
        const auto mit = [&gut](auto aendern) {
            SchiessZeitEingabe e = gut;
            aendern(e);
            return e;
        };
        QTest::newRow("gut") << gut << "" << "";
        // The expected pass shows that a range on Saturday's own date is not compared with
        // Saturday's relays, even though 1 to 8 includes 1 to 4.
        QTest::newRow("derselbe Tag geändert") << mit([](auto& e) { e.tag = "12.6.2027"; e.ersteAbloese = "1"; })
                                               << "" << "";
        QTest::newRow("Distanz fehlt") << mit([](auto& e) { e.distanz = "25m"; })
                                       << "Die Distanz \"25m\" ist nicht definiert." << "Distanz";
        // 31 February does not exist, so text that only has the right pattern is still refused.
        QTest::newRow("kein Datum") << mit([](auto& e) { e.tag = "31.02.2027"; })
                                    << "\"31.02.2027\" ist kein Datum (TT.MM.JJJJ)." << "Tag";
        QTest::newRow("keine Zeit") << mit([](auto& e) { e.beginn = "25:00"; })
                                    << "\"25:00\" ist keine Uhrzeit (hh:mm)." << "Beginn";
        QTest::newRow("Ablösung null") << mit([](auto& e) { e.ersteAbloese = "0"; })
                                       << "Im Feld \"Erste Ablösung\" muss eine positive ganze Zahl stehen."
                                       << "ErsteAbloese";
        QTest::newRow("Minuten leer") << mit([](auto& e) { e.abloeseMinuten = ""; })
                                      << "Im Feld \"Minuten je Ablösung\" muss eine positive ganze Zahl stehen."
                                      << "AbloeseMinuten";
        QTest::newRow("Scheiben negativ") << mit([](auto& e) { e.scheiben = "-3"; })
                                          << "Im Feld \"Scheiben je Ablösung\" muss eine positive ganze Zahl stehen."
                                          << "Scheiben";
        QTest::newRow("erste nach letzter") << mit([](auto& e) { e.ersteAbloese = "9"; })
                                            << "Die erste Ablösung darf nicht grösser sein als die letzte."
                                            << "ErsteAbloese";
        // Relays 4 to 8 share relay 4 with Saturday's 1 to 4; the message names both ranges and
        // Saturday's date.
        QTest::newRow("überschneidet Samstag")
            << mit([](auto& e) { e.ersteAbloese = "4"; })
            << "Die Ablösungen 4 bis 8 überschneiden sich mit denen vom 12.06.2027 (1 bis 4)." << "ErsteAbloese";
        // pruefung passes no existing ranges for 50m, so relays 1 to 8 are free there.
        QTest::newRow("andere Distanz zählt nicht") << mit([](auto& e) { e.distanz = "50m"; e.ersteAbloese = "1"; })
                                                    << "" << "";
    }
    void pruefung()
    {
        QFETCH(SchiessZeitEingabe, eingabe);
        QFETCH(QString, meldung);
        QFETCH(QString, feld);
        // A language table from a folder that does not exist; the German messages expected above
        // come from it.
        const SprachTabelle eingebaut(QStringLiteral("/nirgends"));
        // Saturday's range is the only existing one and belongs to 300m, so only 300m inputs can
        // overlap.
        const QList<SchiessZeitBereich> bereiche = eingabe.distanz == u"300m" ? QList{samstag} : QList<SchiessZeitBereich>{};
        // The defined distances are 300m and 50m, so 25m fails as undefined.
        const Pruefergebnis ergebnis = pruefeSchiessZeit(eingabe, {"300m", "50m"}, bereiche, eingebaut);
        QCOMPARE(ergebnis.meldung, meldung);
        QCOMPARE(ergebnis.feld, feld);
    }

private:
    // A festival of 300m and 50m with Saturday's range of 300m.
    void bereiteFestVor()
    {
        // A new database and dialog script per test; cleanup drops both again.
        m_tdb = std::make_unique<TestDatenbank>();
        m_dialoge = std::make_unique<SkriptDialoge>();
        Database& db = m_tdb->db();
        // Whatever distances the database starts with are replaced by exactly 300m and 50m.
        db.execute("DELETE FROM Distanzen");
        for (const char* distanz : {"300m", "50m"})
            db.execute("INSERT INTO Distanzen (Distanz) VALUES (?)", {QString::fromLatin1(distanz)});
        // The stored counterpart of samstag: relays 1 to 4 of 300m on 12 June from 08:00.
        db.execute("INSERT INTO Schiesszeiten VALUES ('300m', '2027-06-12', '08:00', 1, 4, 30, 6)");
    }

private slots:
    void cleanup()
    {
        m_dialoge.reset();
        // Dialogs are dropped before the database.
        m_tdb.reset();
    }

    // Saved as typed, loaded back as the mask shows it; a range that would
    // give a relay number twice is refused, nothing saved.
    void speichernLadenUndUeberschneidung()
    {
        bereiteFestVor();
        // Two entries show that the combo box lists the Distanzen table.
        auto fenster = oeffneEditor<TFestSchiesszeiten>(*m_tdb);
        QCOMPARE(control<QComboBox>(fenster.get(), "Distanz")->count(), 2);
        waehleDistanz(fenster.get(), "300m");
        tippe(fenster.get(), sonntag);
        klicke(fenster.get(), "ButtonSpeichern");
        QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
        // zeilen writes times with milliseconds and dates in ISO form, hence 08:00:00.000 and
        // 2027-06-13.
        QCOMPARE(zeilen("SELECT Distanz, Tag, Beginn, ErsteAbloese, LetzteAbloese, AbloeseMinuten, Scheiben "
                        "FROM Schiesszeiten ORDER BY Tag"),
                 (QStringList{"300m|2027-06-12|08:00:00.000|1|4|30|6", "300m|2027-06-13|13:30:00.000|5|8|45|10"}));

        // Clearing first shows that the double-click, not text left in the mask, refills the
        // fields.
        klicke(fenster.get(), "ButtonClear");
        QCOMPARE(control<QLineEdit>(fenster.get(), "Tag")->text(), QString());
        QVERIFY(doppelklickeZeileMit(fenster.get(), {{"ErsteAbloese", "5"}}));
        QCOMPARE(control<QComboBox>(fenster.get(), "Distanz")->currentText(), QStringLiteral("300m"));
        QCOMPARE(control<QLineEdit>(fenster.get(), "Tag")->text(), QStringLiteral("13.06.2027"));
        QCOMPARE(control<QLineEdit>(fenster.get(), "Beginn")->text(), QStringLiteral("13:30"));

        // Monday would repeat relay 8.
        tippe(fenster.get(), {{"Tag", "14.06.2027"}, {"ErsteAbloese", "8"}, {"LetzteAbloese", "9"}});
        // Monday's relays 8 to 9 repeat relay 8 of Sunday's 5 to 8. The save is refused, focus
        // goes to the first relay field and the row count stays 2.
        klicke(fenster.get(), "ButtonSpeichern");
        QCOMPARE(m_dialoge->fehlerTexte,
                 QStringList{"Die Ablösungen 8 bis 9 überschneiden sich mit denen vom 13.06.2027 (5 bis 8)."});
        QCOMPARE(fenster->focusWidget(), control<QWidget>(fenster.get(), "ErsteAbloese"));
        QCOMPARE(anzahl("SELECT COUNT(*) FROM Schiesszeiten"), 2);
    }

    // A range with booked targets is not deleted, nor changed so that a
    // booking falls outside; one without bookings is deleted after the question.
    void gebuchteSchiesszeitenBleiben()
    {
        bereiteFestVor();
        Database& db = m_tdb->db();
        // Two bookings inside Saturday's 300m range.
        db.execute("INSERT INTO AbloeseBuchungen VALUES ('300m', 3, 5, 'SG Aarau', 'Aarau', 1, NULL)");
        db.execute("INSERT INTO AbloeseBuchungen VALUES ('300m', 4, 1, 'SG Aarau', 'Aarau', 2, NULL)");
        auto fenster = oeffneEditor<TFestSchiesszeiten>(*m_tdb);
        // Loads Saturday's range, the only one starting at relay 1.
        QVERIFY(doppelklickeZeileMit(fenster.get(), {{"ErsteAbloese", "1"}}));

        // A yes is ready for a question, but none is asked; the delete is refused with the booking
        // count instead.
        m_dialoge->antworten.enqueue(true);
        klicke(fenster.get(), "ButtonLoeschen");
        QCOMPARE(m_dialoge->fehlerTexte,
                 QStringList{"Auf diesen Schiesszeiten sind 2 Scheiben gebucht; sie werden nicht gelöscht."});
        QVERIFY(m_dialoge->fragen.isEmpty());

        // Relay 4 and target 5 would go.
        tippe(fenster.get(), {{"LetzteAbloese", "3"}, {"Scheiben", "4"}});
        // Last relay 3 with 4 targets leaves both bookings outside, so the message counts 2 and
        // nothing is saved.
        klicke(fenster.get(), "ButtonSpeichern");
        QCOMPARE(m_dialoge->fehlerTexte.last(), QStringLiteral("Ausserhalb der geänderten Schiesszeiten blieben 2 "
                                                               "gebuchte Scheiben. Es wurde nichts gespeichert."));
        // Longer relays and more targets keep every booking.
        tippe(fenster.get(), {{"LetzteAbloese", "6"}, {"Scheiben", "8"}, {"AbloeseMinuten", "40"}});
        // Relays 1 to 6 with 8 targets cover both bookings. The save adds no error and updates the
        // one row in place instead of adding one.
        klicke(fenster.get(), "ButtonSpeichern");
        QCOMPARE(m_dialoge->fehlerTexte.size(), 2);
        QCOMPARE(zeilen("SELECT LetzteAbloese, AbloeseMinuten, Scheiben FROM Schiesszeiten"), QStringList{"6|40|8"});

        // With the bookings gone, deleting asks its question, gets yes and removes the range.
        db.execute("DELETE FROM AbloeseBuchungen");
        m_dialoge->antworten.enqueue(true);
        klicke(fenster.get(), "ButtonLoeschen");
        QCOMPARE(m_dialoge->fragen.size(), 1);
        QCOMPARE(anzahl("SELECT COUNT(*) FROM Schiesszeiten"), 0);
    }

    // In French: the title, the captions and the checks' messages.
    void franzoesisch()
    {
        bereiteFestVor();
        // The tables are read from the data folder; table 2 gives the French texts checked here.
        SprachTabelle sprache(QStringLiteral(DATEN_ORDNER));
        sprache.LadeSprachTabelle(2);
        auto fenster = oeffneEditor<TFestSchiesszeiten>(*m_tdb);
        fenster->ZeigeFelderInSpracheAn(sprache);
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Définition des horaires de tir"));
        QCOMPARE(control<QLabel>(fenster.get(), "LabelErsteAbloese")->text(), QStringLiteral("Première relève"));
        waehleDistanz(fenster.get(), "300m");
        tippe(fenster.get(), sonntag);
        // First relay 3 makes 3 to 8, which overlaps Saturday's 1 to 4 and yields the French
        // overlap message.
        tippe(fenster.get(), {{"ErsteAbloese", "3"}});
        klicke(fenster.get(), "ButtonSpeichern");
        QCOMPARE(m_dialoge->fehlerTexte, QStringList{"Les relèves 3 à 8 chevauchent celles du 12.06.2027 (1 à 4)."});
    }

private:
    // The query's value read as an int, used for counts.
    int anzahl(const QString& sql) { return m_tdb->wert(sql).toInt(); }
    // Each row of the query as its columns joined by "|".
    QStringList zeilen(const QString& sql)
    {
        SqlQuery q(m_tdb->db());
        q.add(sql);
        q.open();
        QStringList liste;
        while (q.next()) {
            QStringList spalten;
            for (int i = 0; i < q.columnNames().size(); ++i) {
                const QVariant wert = q.value(i);
                // Times keep milliseconds and dates use ISO form, so rows compare as fixed
                // strings; other types go through QVariant::toString.
                spalten.append(wert.typeId() == QMetaType::QTime ? wert.toTime().toString("HH:mm:ss.zzz")
                               : wert.typeId() == QMetaType::QDate ? wert.toDate().toString(Qt::ISODate)
                                                                   : wert.toString());
            }
            liste.append(spalten.join('|'));
        }
        return liste;
    }

    std::unique_ptr<TestDatenbank> m_tdb;
    std::unique_ptr<SkriptDialoge> m_dialoge;
};

QTEST_MAIN(TstFestSchiesszeiten)
#include "tst_festschiesszeiten.moc"

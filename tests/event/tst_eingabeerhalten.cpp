// What the operator typed is never lost without his word: a click back into
// the main window keeps a result typed into a result window, and loading
// another shooter or clearing the mask over unsaved input asks whether to
// save it, discard it or go back to it. A window that starts a purchase shows
// nothing of the shooter before, a renumbered double is shown where it went,
// and a reprint keeps the day of registration.
#include "SkriptDialoge.h"
#include "StichTestHilfen.h"

class TstEingabeErhalten : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void klickInsHauptfensterBehaeltResultat_data();
    void klickInsHauptfensterBehaeltResultat();
    void andererSchuetzeFragtVorher_data();
    void andererSchuetzeFragtVorher();
    void leerenFragtVorher();
    void neuerKaufBeginntLeer();
    void nachdruckBehaeltAnmeldedatum();

private:
    // Shooter 12 with a result of 80 in competition "Kunst" and shooter 13
    // without one; the mask shows shooter 12, loaded by number and Enter as at
    // the desk, the cursor in his result window.
    void ladeZwoelf();
    QStringList gespeichert();

    TestDatenbank m_db;
    std::unique_ptr<SkriptDialoge> m_dialoge;
    std::unique_ptr<TSFSchuetzen> m_fenster;
};

void TstEingabeErhalten::init()
{
    m_dialoge = std::make_unique<SkriptDialoge>();
    leereStichFest(m_db.db());
    // Numbers typed at the desk, where a number and Enter load the shooter.
    setzeParameter(m_db.db(), QStringLiteral("Schützen Nummer"), 0);
    StichZeile kunst{QStringLiteral("Kunst"), 1};
    kunst.schuesseEingeben = 1;
    kunst.anzahlSchuesse = 2;
    kunst.maxDoppel = 3;
    kunst.tiefschussObligatorisch = 1;
    fuegeStichEin(m_db.db(), kunst);
    fuegeStichEin(m_db.db(), {QStringLiteral("Zweiter"), 2});
    for (const auto& [nr, vorname] : {std::pair{"12", "Hans"}, {"13", "Urs"}}) {
        Schuetze s{QLatin1String(nr), QStringLiteral("Meier"), QLatin1String(vorname)};
        s.jahrgang = jahrgangFuerAlter(30);
        fuegeSchuetzeEin(m_db.db(), s);
    }
    m_db.db().execute(QStringLiteral("UPDATE SFSchuetzen SET SDatum = '2026.05.24' WHERE Nr = '12'"));
    m_db.db().execute(QStringLiteral("INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, "
                                     "WaffenName, Distanz, Resultat, Tiefschuss, DoppelGeld, Munition) VALUES "
                                     "('12', 'Kunst', 1, 0, 1, 'Stgw-90', '300 m', 18, 50, 15, 12)"));
}

void TstEingabeErhalten::cleanup()
{
    m_fenster.reset();
}

void TstEingabeErhalten::ladeZwoelf()
{
    m_fenster = starteFenster(m_db);
    QLineEdit* nummer = feld(m_fenster.get(), "SchuetzeNr");
    nummer->setFocus();
    QTest::keyClicks(nummer, QStringLiteral("12"));
    QTest::keyClick(nummer, Qt::Key_Return);
    QCOMPARE(feld(m_fenster.get(), "SchuetzeVorname")->text(), QStringLiteral("Hans"));
    QVERIFY(stich(m_fenster.get(), 1)->isVisible());
}

QStringList TstEingabeErhalten::gespeichert()
{
    return zeilenText(m_db.db(), QStringLiteral("SELECT SchuetzeNr, DoppelNr, Resultat FROM Resultate "
                                                "ORDER BY SchuetzeNr, DoppelNr"));
}

void TstEingabeErhalten::klickInsHauptfensterBehaeltResultat_data()
{
    QTest::addColumn<QString>("klick");
    QTest::newRow("Bemerkungen") << "Bemerkungen";
    QTest::newRow("Haken eines anderen Stichs") << "Stich 2";
}

void TstEingabeErhalten::klickInsHauptfensterBehaeltResultat()
{
    QFETCH(QString, klick);
    ladeZwoelf();
    TSFStich* s = stich(m_fenster.get(), 1);
    QTRY_VERIFY(s->isActiveWindow());
    // Typed as the operator types: the result, then the shots.
    QLineEdit* resultat = feld(s, "Resultat");
    resultat->setFocus();
    resultat->selectAll();
    QTest::keyClicks(resultat, QStringLiteral("19"));
    auto* schuesse = control<QTableWidget>(s, "Einzelschuesse");
    for (int zeile = 0; zeile < 2; ++zeile) {
        schuesse->setCurrentCell(zeile, 1);
        schuesse->setFocus();
        // The first key opens the cell's editor, which takes the rest.
        for (const QChar ziffer : QString::number(10 - zeile))
            QTest::keyClick(QApplication::focusWidget(), ziffer.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The editor commits its cell from the event loop.
        QTRY_COMPARE(schuesse->item(zeile, 1)->text(), QString::number(10 - zeile));
    }

    // Back to the main window, as a click on it does first: its cursor is
    // where it was left, in the number field.
    QApplication::setActiveWindow(m_fenster.get());
    QTRY_COMPARE(QApplication::focusWidget(), feld(m_fenster.get(), "SchuetzeNr"));
    if (klick == QLatin1String("Bemerkungen")) {
        QTest::mouseClick(feld(m_fenster.get(), "Bemerkungen"), Qt::LeftButton);
    } else {
        auto* liste = control<QListWidget>(m_fenster.get(), "CheckListBoxStiche");
        const QRect zeile = liste->visualItemRect(liste->item(1));
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, zeile.center());
        stichEintrag(m_fenster.get(), 2)->setCheckState(Qt::Checked);
    }
    QCOMPARE(resultat->text(), QStringLiteral("19"));
    QCOMPARE(schuesse->item(0, 1)->text(), QStringLiteral("10"));
    QCOMPARE(schuesse->item(1, 1)->text(), QStringLiteral("9"));
    QVERIFY2(m_dialoge->fragen.isEmpty(), qPrintable(m_dialoge->fragen.join('\n')));

    speichereSchuetze(m_fenster.get());
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    QCOMPARE(gespeichert().first(), QStringLiteral("12|1|19"));
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT SchussNr, SchussWert FROM EinzelSchuesse "
                                                  "WHERE SchuetzeNr = '12' ORDER BY SchussNr")),
             (QStringList{"1|10", "2|9"}));
}

void TstEingabeErhalten::andererSchuetzeFragtVorher_data()
{
    QTest::addColumn<int>("antwort");
    QTest::addColumn<QString>("geladen");
    QTest::addColumn<QStringList>("danach");
    QTest::newRow("speichern") << int(Dialoge::Ungespeichert::Speichern) << "Urs" << QStringList{"12|1|19"};
    QTest::newRow("verwerfen") << int(Dialoge::Ungespeichert::Verwerfen) << "Urs" << QStringList{"12|1|18"};
    QTest::newRow("zurück") << int(Dialoge::Ungespeichert::Zurueck) << "Hans" << QStringList{"12|1|18"};
}

void TstEingabeErhalten::andererSchuetzeFragtVorher()
{
    QFETCH(int, antwort);
    QFETCH(QString, geladen);
    QFETCH(QStringList, danach);
    ladeZwoelf();
    QLineEdit* resultat = feld(stich(m_fenster.get(), 1), "Resultat");
    resultat->selectAll();
    QTest::keyClicks(resultat, QStringLiteral("19"));

    m_dialoge->ungespeichertAntworten.enqueue(Dialoge::Ungespeichert(antwort));
    QLineEdit* nummer = feld(m_fenster.get(), "SchuetzeNr");
    nummer->setText(QStringLiteral("13"));
    m_fenster->SucheSchuetzeMitNr();
    QCOMPARE(m_dialoge->fragen,
             QStringList{"Die Eingaben für diesen Schützen sind noch nicht gespeichert. Jetzt speichern?"});
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    QCOMPARE(feld(m_fenster.get(), "SchuetzeVorname")->text(), geladen);
    QCOMPARE(gespeichert(), danach);
    if (geladen == QLatin1String("Hans")) {
        // Back to the input: number and result are his, and F5 saves them for him.
        QCOMPARE(nummer->text(), QStringLiteral("12"));
        QCOMPARE(resultat->text(), QStringLiteral("19"));
        speichereSchuetze(m_fenster.get());
        QCOMPARE(gespeichert(), QStringList{"12|1|19"});
    } else {
        QCOMPARE(nummer->text(), QStringLiteral("13"));
        QCOMPARE(resultat->text(), QString());
    }
}

void TstEingabeErhalten::leerenFragtVorher()
{
    ladeZwoelf();
    // Nothing typed: F11 clears without a word.
    QTest::keyClick(feld(m_fenster.get(), "SchuetzeName"), Qt::Key_F11);
    QCOMPARE(feld(m_fenster.get(), "SchuetzeName")->text(), QString());
    QVERIFY(m_dialoge->fragen.isEmpty());

    // A new shooter typed: F6 asks, and going back keeps him.
    QTest::keyClicks(feld(m_fenster.get(), "SchuetzeName"), QStringLiteral("Neu"));
    m_dialoge->ungespeichertAntworten.enqueue(Dialoge::Ungespeichert::Zurueck);
    QTest::keyClick(feld(m_fenster.get(), "SchuetzeName"), Qt::Key_F6);
    QCOMPARE(m_dialoge->fragen.size(), 1);
    QCOMPARE(feld(m_fenster.get(), "SchuetzeName")->text(), QStringLiteral("Neu"));
    // Discarded on the second try; the mask is empty and asks no more.
    m_dialoge->ungespeichertAntworten.enqueue(Dialoge::Ungespeichert::Verwerfen);
    QTest::keyClick(feld(m_fenster.get(), "SchuetzeName"), Qt::Key_F6);
    QCOMPARE(feld(m_fenster.get(), "SchuetzeName")->text(), QString());
    QTest::keyClick(feld(m_fenster.get(), "Bemerkungen"), Qt::Key_F11);
    QCOMPARE(m_dialoge->fragen.size(), 2);
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM SFSchuetzen")).toInt(), 2);
}

void TstEingabeErhalten::neuerKaufBeginntLeer()
{
    ladeZwoelf();
    TSFStich* s = stich(m_fenster.get(), 1);
    // His double with an award value, and the shot grid scrolled to its end.
    control<QRadioButton>(s, "RadioKK")->setChecked(true);
    speichereSchuetze(m_fenster.get());
    QVERIFY(!feld(s, "KKWert")->text().isEmpty());
    auto* schuesse = control<QTableWidget>(s, "Einzelschuesse");
    schuesse->scrollToBottom();
    schuesse->setCurrentCell(1, 1);

    // The next shooter's purchase shows none of it.
    QTest::keyClick(feld(m_fenster.get(), "SchuetzeName"), Qt::Key_F11);
    fuelleSchuetze(m_fenster.get(), QStringLiteral("Neu"), QStringLiteral("Nina"), QString::number(jahrgangFuerAlter(30)));
    tickeStich(m_fenster.get(), 1);
    QCOMPARE(feld(s, "KKWert")->text(), QString());
    QCOMPARE(feld(s, "Resultat")->text(), QString());
    QCOMPARE(schuesse->currentRow(), 0);
    QCOMPARE(schuesse->rowAt(0), 0);
}

void TstEingabeErhalten::nachdruckBehaeltAnmeldedatum()
{
    ladeZwoelf();
    m_dialoge->druckenBestaetigen = false;
    QTest::mouseClick(control<QPushButton>(m_fenster.get(), "ButtonSpStblDrucken"), Qt::LeftButton);
    QCOMPARE(m_db.wert(QStringLiteral("SELECT SDatum FROM SFSchuetzen WHERE Nr = '12'")).toString(),
             QStringLiteral("2026.05.24"));
    // A shooter registered without a date gets today's with his first card.
    QTest::keyClick(feld(m_fenster.get(), "SchuetzeName"), Qt::Key_F11);
    feld(m_fenster.get(), "SchuetzeNr")->setText(QStringLiteral("13"));
    m_fenster->SucheSchuetzeMitNr();
    QTest::mouseClick(control<QPushButton>(m_fenster.get(), "ButtonSpStblDrucken"), Qt::LeftButton);
    QCOMPARE(m_db.wert(QStringLiteral("SELECT SDatum FROM SFSchuetzen WHERE Nr = '13'")).toString(),
             QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")));
}

QTEST_MAIN(TstEingabeErhalten)
#include "tst_eingabeerhalten.moc"

#!/usr/bin/env python3
"""Writes the three demo festivals that ErstelleDemoFest loads into a new
festival folder:

- data/demo_fest.sql: a 300 m and 25 m festival with groups, clubs, a
  mandatory-result table, a payout competition in tenths, its accumulated
  total and a king's total;
- data/demo_fest_issf.sql: a 10 m air rifle and air pistol match in ISSF mode
  with qualifications and finals;
- data/demo_fest_feldschiessen.sql: one club's mandatory programme and field
  shooting.

Only what an operator types or the scoring side delivers is written here
(results, shots, deep shots, weapons, chosen awards, group members, running
totals and shoot-offs of a final); the event program computes awards,
payouts, totals, group and club results from it when the demo is created,
with its own rules. The output is fixed by the seed, so the files only
change with this script.
"""
import random
from pathlib import Path

DATEN = Path(__file__).resolve().parent.parent / "data"


def q(text):
    return "NULL" if text is None else "'" + str(text).replace("'", "''") + "'"


def wert(v):
    if v is None or isinstance(v, str):
        return q(v)
    if isinstance(v, float):
        return f"{v:.2f}"
    return str(v)


def insert(table, row):
    return f"INSERT INTO {table} ({', '.join(row)}) VALUES ({', '.join(wert(v) for v in row.values())}) ;"


def parameter(key, **felder):
    setzen = ", ".join(f"{k} = {wert(v)}" for k, v in felder.items())
    return f"UPDATE AllgEinstellungen SET {setzen} WHERE ParParameter = {q(key)} ;"


def kopf(name):
    return [f"-- {name}, written by scripts/demo_fest_erzeugen.py; do not edit by hand.",
            "-- Loaded into a newly created sf.fdb in one transaction; the event program",
            "-- then computes every entry, shooter, group and club.", ""]


def schreibe(datei, zeilen):
    ziel = DATEN / datei
    ziel.write_text("\n".join(zeilen) + "\n", encoding="utf-8")
    print(f"{ziel}: {len(zeilen)} lines")


def stich(**werte):
    """A competition as the competition editor stores it; what a demo does not
    set is a competition with single shots, the card and no price."""
    zeile = {"AnzahlSchuesse": 10, "AnzahlProbe": 0, "AnzahlPassen": 1, "DefaultGeloest": 0,
             "TiefschussObligatorisch": 0, "SchuesseEingeben": 1, "SchuesseObligatorisch": 0,
             "StichNrProgramm": 0, "StichIstFinal": 0, "AuszahlungNachRes": 0, "KranzVorhanden": 0,
             "KarteVorhanden": 1, "GabeVorhanden": 0, "MaxSchussWert": 10, "SKoenigFaktor": 1,
             "DoppelGeld": 0.0, "DoppelGeldOhneMun": 0.0, "ReduktionJunioren": 0.0, "MaxAnzahlDoppel": 1,
             "Stufe1": 10.0, "Stufe2": 0.0, "Stufe3": 0.0, "Stufe4": 0.0, "Bemerkungen": "Demo"}
    zeile.update(werte)
    zeile["SchuesseProPasse"] = 10
    return insert("StichDefinitionen", zeile)


ALTERSKAT = ["JJ", "J", "E", "S", "V", "SV"]
NAMEN = ["Aebi", "Ammann", "Baumann", "Bieri", "Blaser", "Brunner", "Bühler", "Burri", "Fankhauser",
         "Gerber", "Graf", "Gfeller", "Hofer", "Hostettler", "Hug", "Jenni", "Kaufmann", "Käser",
         "Kohler", "Küng", "Lehmann", "Leuenberger", "Marti", "Meier", "Moser", "Mühlemann", "Nyffeler",
         "Pfister", "Rüegsegger", "Schär", "Schneider", "Schürch", "Stalder", "Steiner", "Studer",
         "Tschanz", "Wenger", "Widmer", "Wüthrich", "Zaugg", "Zbinden", "Zürcher", "Aeschlimann",
         "Bigler", "Christen", "Dällenbach", "Egger", "Flückiger", "Gasser", "Habegger", "Imhof",
         "Jost", "Krebs", "Liechti", "Minder", "Oppliger", "Reber", "Santschi", "Trachsel", "Zumstein"]
VORNAMEN_M = ["Adrian", "Bruno", "Christian", "Daniel", "Ernst", "Fritz", "Hans", "Jakob", "Jürg", "Kurt",
              "Lukas", "Markus", "Martin", "Niklaus", "Peter", "Reto", "Roland", "Samuel", "Simon",
              "Stefan", "Thomas", "Ueli", "Walter", "Werner", "Beat", "Urs", "Marco", "Pascal"]
VORNAMEN_W = ["Andrea", "Barbara", "Claudia", "Daniela", "Franziska", "Käthi", "Monika", "Nadine",
              "Regula", "Sandra", "Ursula", "Verena", "Lea", "Sarah", "Anna", "Corinne"]


class Personen:
    """Names without repetition, from the seed of one demo."""

    def __init__(self, rnd):
        self.rnd = rnd
        self.belegt = set()

    def neu(self, dame):
        while True:
            name = self.rnd.choice(NAMEN)
            vorname = self.rnd.choice(VORNAMEN_W if dame else VORNAMEN_M)
            if (name, vorname) not in self.belegt:
                self.belegt.add((name, vorname))
                return name, vorname

    def reserviere(self, name, vorname):
        self.belegt.add((name, vorname))


def verein_zeile(verein, i, **kategorien):
    name, ort, kurz, sekt, kanton, plz, stamm = verein
    zeile = {"VereinName": name, "VereinOrt": ort, "Kurzform": kurz, "SSVSektNr": sekt, "Kanton": kanton,
             "ZuHanden": "Präsident", "Strasse": f"Schützenweg {i + 1}", "PLZ": plz, "Ort": ort,
             "Mail": f"info@{kurz.split()[0].lower()}-{ort.lower()}.ch", "Stammsektion": stamm}
    zeile.update(kategorien)
    return insert("SFVereine", zeile)


def schuetze_zeile(nr, name, vorname, jahrgang, verein, dame, rnd, tag, **mehr):
    zeile = {"Nr": str(nr), "Name": name, "Vorname": vorname, "Jahrgang": jahrgang,
             "VereinOrt": verein[1], "VereinName": verein[0], "LizenzNr": str(300000 + nr * 37),
             "Strasse": f"Dorfstrasse {rnd.randint(1, 90)}", "PLZ": verein[5], "Ort": verein[1],
             "Dame": 1 if dame else 0, "SDatum": tag}
    zeile.update(mehr)
    return insert("SFSchuetzen", zeile)


def ergebnis_zeilen(nr, stich_name, stich_nr, doppel, waffe, distanz, werte, resultat=None, **mehr):
    """A result row with its single shots; without shots and result the entry
    is bought but not yet shot."""
    zeile = {"SchuetzeNr": str(nr), "StichName": stich_name, "StichNr": stich_nr, "StichNrProgramm": 0,
             "DoppelNr": doppel, "WaffenName": waffe, "Distanz": distanz,
             "Resultat": resultat if resultat is not None else (round(sum(werte), 1) if werte else None)}
    zeile.update(mehr)
    zeilen = [insert("Resultate", zeile)]
    for i, w in enumerate(werte, start=1):
        zeilen.append(insert("EinzelSchuesse", {
            "SchuetzeNr": str(nr), "StichName": stich_name, "DoppelNr": doppel, "SchussNr": i, "SchussWert": w}))
    return zeilen


def ganze_schuesse(rnd, anzahl, maxwert, mittel, streuung):
    return [min(maxwert, max(0, int(round(rnd.gauss(mittel, streuung))))) for _ in range(anzahl)]


def zehntel_schuesse(rnd, anzahl, mittel):
    return [min(10.9, max(0.0, round(rnd.gauss(mittel, 0.9), 1))) for _ in range(anzahl)]


# ---------------------------------------------------------------------------
# The festival: 300 m and 25 m
# ---------------------------------------------------------------------------

def fest():
    rnd = random.Random(2026)
    personen = Personen(rnd)
    out = kopf("Demo festival")
    DISTANZ = "300 m"
    out += [
        parameter("Ranglistentitel 1", ParText="Schützenfest Musterdorf 2026"),
        parameter("Ranglistentitel 2", ParText="22. bis 24. Mai 2026"),
        # Short sequential numbers read better on the demo's cards than the
        # ten-digit automatic ones.
        parameter("Schützen Nummer", ParBox1=0, ParBox2=0),
        # Competition 3 is the sum of the two best doubles of competition 2,
        # competition 4 the king's total of the competitions before it.
        parameter("Stichoptionen Stiche addieren", ParBox1=1, ParBox4=1, ParWertGanz=2),
        ""]

    PFLICHT = "Musterdorf 300m 2026"
    out += [
        stich(StichName="Gruppenstich", StichNr=1, Distanz=DISTANZ, ScheibenBild="300m A10",
              PflichtTabelle=PFLICHT, AnzahlProbe=2, DefaultGeloest=1, KranzVorhanden=1, GabeVorhanden=1,
              NaturalGabeName="Zinnbecher", DoppelGeld=20.0, ReduktionJunioren=5.0, Stufe1=12.0, Stufe2=8.0),
        stich(StichName="Saustich", StichNr=2, Distanz=DISTANZ, ScheibenBild="300m A10", AnzahlSchuesse=6,
              MaxSchussWert=10.9, SchuesseObligatorisch=1, TiefschussObligatorisch=1, MaxAnzahlDoppel=4,
              AuszahlungNachRes=1, KarteVorhanden=0, SKoenigFaktor=0, DoppelGeld=10.0, ReduktionJunioren=3.0,
              Stufe1=0.0),
        stich(StichName="Saustich Total", StichNr=3, Distanz=DISTANZ, ScheibenBild="300m A10", AnzahlSchuesse=12,
              SchuesseEingeben=0, MaxSchussWert=10.9, Stufe1=10.0),
        # The king's total spans the Gruppenstich and the two best Saustich doubles.
        stich(StichName="Schützenkönig", StichNr=4, Distanz=DISTANZ, ScheibenBild="300m A10", AnzahlSchuesse=22,
              MaxSchussWert=10.9, SchuesseEingeben=0,
              KarteVorhanden=0, SKoenigFaktor=0, DoppelGeld=5.0, ReduktionJunioren=5.0, Stufe1=0.0),
        stich(StichName="Pistolenstich", StichNr=5, Distanz="25 m", ScheibenBild="25m P Schnellfeuer",
              AnzahlProbe=5, MaxAnzahlDoppel=3, DoppelGeld=16.0, DoppelGeldOhneMun=10.0, ReduktionJunioren=4.0,
              Stufe1=10.0),
        ""]

    WAFFEN = ["Stgw-90", "Stgw-57/02", "Stgw-57/03", "Kar", "Freigw", "Stagw"]
    WAFFEN_GEWICHT = [50, 18, 10, 8, 7, 7]
    PISTOLEN = ["OP", "OP 9.00", "SPK", "CF", "RF"]
    PISTOLEN_GEWICHT = [25, 25, 20, 15, 15]
    # Wreath limits of the ordnance weapons; sport rifles shoot 3 points more,
    # juniors and veterans 1 point less.
    for waffe in WAFFEN:
        for kat in ALTERSKAT:
            zuschlag = (3 if waffe in ("Freigw", "Stagw") else 0) - (1 if kat in ("JJ", "J", "V", "SV") else 0)
            out.append(insert("KranzLimiten", {"StichName": "Gruppenstich", "Distanz": DISTANZ, "WaffenName": waffe,
                                               "AltersKat": kat, "Limite1": 85 + zuschlag, "Limite2": 80 + zuschlag,
                                               "Limite3": 0, "Limite4": 0}))
            out.append(insert("KranzLimiten", {"StichName": "Saustich Total", "Distanz": DISTANZ,
                                               "WaffenName": waffe, "AltersKat": kat, "Limite1": 112 + zuschlag,
                                               "Limite2": 0, "Limite3": 0, "Limite4": 0}))
        for von, bis, betrag in ((60, 65, 15.0), (57, 59, 8.0), (54, 56, 4.0)):
            out.append(insert("AuszahlungsDefinitionen", {"StichName": "Saustich", "Distanz": DISTANZ,
                                                          "WaffenName": waffe, "PunkteVon": von, "PunkteBis": bis,
                                                          "Auszahlung": betrag}))
    for waffe in PISTOLEN:
        for kat in ALTERSKAT:
            limite = (88 if waffe in ("SPK", "CF", "RF") else 85) - (2 if kat in ("JJ", "J", "V", "SV") else 0)
            out.append(insert("KranzLimiten", {"StichName": "Pistolenstich", "Distanz": "25 m", "WaffenName": waffe,
                                               "AltersKat": kat, "Limite1": limite, "Limite2": 0, "Limite3": 0,
                                               "Limite4": 0}))
    out.append("")

    # Groups of five in three categories: a group whose members all shoot
    # the Stgw-90 or the Stgw-57/02 stays in E, an ordnance rifle outside E
    # takes it to D, a sport rifle to A.
    GRUPPENART = "Gruppen 300 m"
    out.append(insert("GruppenArten", {"GruppenArtName": GRUPPENART, "StichName": "Gruppenstich",
                                       "AnzahlSchuetzen": 5, "StreichResultate": 0, "Kategorie1": "Kategorie A",
                                       "Kategorie2": "Kategorie D", "Kategorie3": "Kategorie E"}))
    for kat in ("Kategorie A", "Kategorie D", "Kategorie E"):
        for von, bis, preis in ((1, 3, "Gruppenbecher"), (4, 10, "Gruppenkarte")):
            out.append(insert("GruppenPreise", {"GruppenArtName": GRUPPENART, "GruppenKategorie": kat,
                                                "RangVon": von, "RangBis": bis, "GruppenPreis": preis}))
    out.append("")

    # The club results of the Gruppenstich follow the festival's own table for
    # club categories 1 and 2; categories 3 and 4 fall back to counting every
    # result.
    out.append(insert("PflichtTabelleNamen", {"TabelleName": PFLICHT,
                                              "Beschreibung": "Pflichtresultate Sektionen Kat. 1 und 2"}))
    for kat, minimum, weitere, prozent, baender in ((1, 6, 4, 1.0, ((6, 10, 6), (11, 16, 8))),
                                                    (2, 4, 3, 2.0, ((4, 7, 4), (8, 12, 6)))):
        out.append(insert("PflichtTabellen", {"TabelleName": PFLICHT, "Kategorie": kat, "MinPflichtRes": minimum,
                                              "EinResProWeitereA": weitere, "EinResProWeitereD": 0,
                                              "ProzNichtPflicht": prozent}))
        for von, bis, anzahl in baender:
            out.append(insert("PflichtTabellenEintraege", {"TabelleName": PFLICHT, "Kategorie": kat,
                                                           "TeilnehmerAVon": von, "TeilnehmerABis": bis,
                                                           "TeilnehmerDVon": 0, "TeilnehmerDBis": 0,
                                                           "AnzahlPflichtRes": anzahl}))
    out.append("")

    # name, town, short form, section number, canton, postal code, home
    # section; 300 m club category and riflemen shooting the Gruppenstich
    # (below, inside and above the table's bands for categories 1 and 2).
    VEREINE = [
        (("Schützengesellschaft", "Musterdorf", "SG Musterdorf", "1101", "BE", "3999", 1), 1, 24),
        (("Feldschützen", "Musterdorf", "FS Musterdorf", "1102", "BE", "3999", 1), 2, 16),
        (("Schützenverein", "Oberwil", "SV Oberwil", "1203", "BE", "3765", 0), 1, 12),
        (("Militärschützen", "Niederbipp", "MS Niederbipp", "1204", "BE", "4704", 0), 2, 9),
        (("Schützenzunft", "Langnau", "SZ Langnau", "1305", "BE", "3550", 0), 1, 4),
        (("Sportschützen", "Thun", "SpS Thun", "1306", "BE", "3600", 0), 2, 3),
        (("Schützengesellschaft", "Murten", "SG Murten", "2107", "FR", "3280", 0), 3, 10),
        (("Tir sportif", "Bulle", "TS Bulle", "2108", "FR", "1630", 0), 4, 6),
        (("Schützenverein", "Sursee", "SV Sursee", "3109", "LU", "6210", 0), 1, 8),
        (("Feldschützen", "Willisau", "FS Willisau", "3110", "LU", "6130", 0), 2, 5),
        (("Schützengesellschaft", "Aarau", "SG Aarau", "4111", "AG", "5000", 0), 3, 7),
        (("Standschützen", "Brugg", "StS Brugg", "4112", "AG", "5200", 0), 1, 19),
    ]
    PISTOLENCLUB = ("Pistolenschützen", "Musterdorf", "PS Musterdorf", "1113", "BE", "3999", 1)
    for i, (verein, kat, _) in enumerate(VEREINE):
        out.append(verein_zeile(verein, i, Kat300m=kat))
    out.append(verein_zeile(PISTOLENCLUB, len(VEREINE), Kat25mP=2))
    out.append("")
    vereine = [v for v, _, _ in VEREINE]
    musterdorf, oberwil, thun = vereine[0], vereine[2], vereine[5]
    # Copied with their addresses from last year's festival; their club has
    # not registered this year, so the club list lacks it.
    ALTDORF = ("Schützenverein", "Altdorf", "SV Altdorf", "5101", "UR", "6460", 0)

    TAGE = ["2026.05.22", "2026.05.23", "2026.05.24"]
    schuetzen_zeilen, resultat_zeilen = [], []
    nummer = [0]

    def neuer_schuetze(verein, jahrgang=None, dame=None, name=None, **mehr):
        nummer[0] += 1
        nr = nummer[0]
        dame = rnd.random() < 0.15 if dame is None else dame
        if name:
            personen.reserviere(*name)
        else:
            name = personen.neu(dame)
        jahrgang = jahrgang or rnd.randint(1944, 2011)
        schuetzen_zeilen.append(schuetze_zeile(nr, name[0], name[1], jahrgang, verein, dame, rnd,
                                               rnd.choice(TAGE), **mehr))
        return nr

    def gruppenstich(nr, waffe, werte, wahl=""):
        resultat_zeilen.extend(ergebnis_zeilen(nr, "Gruppenstich", 1, 1, waffe, DISTANZ, werte,
                                               Tiefschuss=rnd.randint(40, 100) if werte else None,
                                               AuszeichnungArt=wahl, DoppelGeld=20.0, Munition=12))

    def saustich(nr, waffe, doppel_werte):
        for doppel, werte in enumerate(doppel_werte, start=1):
            resultat_zeilen.extend(ergebnis_zeilen(nr, "Saustich", 2, doppel, waffe, DISTANZ, werte,
                                                   Tiefschuss=rnd.randint(30, 100), DoppelGeld=10.0, Munition=6))
        # Bought with the Saustich; the program adds its best doubles.
        resultat_zeilen.extend(ergebnis_zeilen(nr, "Saustich Total", 3, 1, waffe, DISTANZ, [], DoppelGeld=0.0,
                                               Munition=0))

    def koenig(nr, waffe):
        resultat_zeilen.extend(ergebnis_zeilen(nr, "Schützenkönig", 4, 1, waffe, DISTANZ, [], DoppelGeld=5.0,
                                               Munition=0))

    def pistole(nr, waffe, doppel_werte):
        for doppel, werte in enumerate(doppel_werte, start=1):
            resultat_zeilen.extend(ergebnis_zeilen(nr, "Pistolenstich", 5, doppel, waffe, "25 m", werte,
                                                   Tiefschuss=rnd.randint(40, 100) if werte else None,
                                                   DoppelGeld=16.0, Munition=15))

    # Worked examples the demo's README and test name (numbers 1 to 7).
    # 1: a young junior who asks for the gift and reaches stage 1; three Saustich doubles.
    nr = neuer_schuetze(musterdorf, 2012, True, ("Gfeller", "Anna"))
    gruppenstich(nr, "Stgw-90", [9, 9, 10, 8, 9, 10, 9, 9, 8, 10], "Zinnbecher")
    saustich(nr, "Stgw-90", [[10.2, 9.8, 10.5, 9.1, 10.0, 9.7], [9.4, 8.8, 10.1, 9.9, 9.0, 9.6],
                             [10.6, 10.3, 9.5, 10.8, 9.9, 10.4]])
    koenig(nr, "Stgw-90")
    # 2: the gift asked for at stage 2 (carbine, limits 85/80).
    nr = neuer_schuetze(musterdorf, 1968, False, ("Käser", "Peter"))
    gruppenstich(nr, "Kar", [8, 9, 8, 8, 9, 7, 8, 9, 8, 8], "Zinnbecher")
    koenig(nr, "Kar")
    # 3: the wreath asked for, but the result reaches no stage.
    nr = neuer_schuetze(oberwil, 1975, False, ("Bigler", "Urs"))
    gruppenstich(nr, "Stgw-57/03", [8, 7, 8, 9, 7, 8, 7, 8, 8, 8], "KA")
    # 4: a junior pistol shooter with his own cartridges, three doubles.
    nr = neuer_schuetze(PISTOLENCLUB, 2009, False, ("Egger", "Marco"))
    pistole(nr, "SPK", [[9, 9, 10, 8, 9, 9, 10, 9, 8, 9], [8, 9, 9, 9, 10, 8, 9, 9, 9, 8],
                        [10, 9, 9, 9, 9, 10, 9, 8, 9, 10]])
    # 5: an adult with an ordnance pistol, two doubles, the second bought but not yet shot.
    nr = neuer_schuetze(PISTOLENCLUB, 1979, False, ("Jost", "Pascal"))
    pistole(nr, "OP 9.00", [[9, 8, 9, 9, 8, 10, 9, 8, 9, 9], []])
    # 6: the Gruppenstich bought, not yet shot.
    nr = neuer_schuetze(thun, 1990, True, ("Liechti", "Sarah"))
    gruppenstich(nr, "Stgw-90", [])
    # 7: copied from last year's festival; his club is not on this year's list.
    nr = neuer_schuetze(ALTDORF, 1961, False, ("Arnold", "Beat"), Bemerkungen="Adresse aus dem Vorjahr übernommen")
    gruppenstich(nr, "Stgw-57/02", [9, 8, 9, 8, 8, 9, 9, 7, 8, 9])
    koenig(nr, "Stgw-57/02")

    # The riflemen of each club; the worked examples count among them.
    beispiele = {musterdorf: 2, oberwil: 1, thun: 0}
    gruppenstich_schuetzen = {v: [] for v in vereine}
    gruppenstich_schuetzen[musterdorf] += [(1, "Stgw-90"), (2, "Kar")]
    gruppenstich_schuetzen[oberwil] += [(3, "Stgw-57/03")]
    for verein, _, anzahl in VEREINE:
        for _ in range(anzahl - beispiele.get(verein, 0)):
            nr = neuer_schuetze(verein)
            waffe = rnd.choices(WAFFEN, weights=WAFFEN_GEWICHT)[0]
            koennen = rnd.uniform(-1, 1)
            gruppenstich(nr, waffe, ganze_schuesse(rnd, 10, 10, 8.5 + 1.0 * koennen, 1.2))
            gruppenstich_schuetzen[verein].append((nr, waffe))
            if rnd.random() < 0.5:
                saustich(nr, waffe, [zehntel_schuesse(rnd, 6, 9.3 + 0.6 * koennen)
                                     for _ in range(rnd.randint(1, 4))])
            if rnd.random() < 0.6:
                koenig(nr, waffe)
        # A few buy the Gruppenstich on the last day and shoot it later.
        if anzahl >= 9:
            gruppenstich(neuer_schuetze(verein), rnd.choices(WAFFEN, weights=WAFFEN_GEWICHT)[0], [])
    for _ in range(3):
        nr = neuer_schuetze(ALTDORF, Bemerkungen="Adresse aus dem Vorjahr übernommen")
        gruppenstich(nr, "Stgw-90", ganze_schuesse(rnd, 10, 10, 8.6, 1.2))
    # The pistol shooters: the home club and a few guests.
    for verein in [PISTOLENCLUB] * 16 + [vereine[0], vereine[5], vereine[7], vereine[10]] * 2:
        nr = neuer_schuetze(verein)
        waffe = rnd.choices(PISTOLEN, weights=PISTOLEN_GEWICHT)[0]
        koennen = rnd.uniform(-1, 1)
        pistole(nr, waffe, [ganze_schuesse(rnd, 10, 10, 8.6 + 0.8 * koennen, 1.1)
                            for _ in range(rnd.randint(1, 3))])

    out += schuetzen_zeilen + [""] + resultat_zeilen + [""]

    # Groups of five of a club's riflemen, those with like weapons together.
    ORDNUNG = {"Stgw-90": 0, "Stgw-57/02": 0, "Stgw-57/03": 1, "Kar": 1, "Freigw": 2, "Stagw": 2}
    GRUPPENNAMEN = ["Adler", "Falken", "Bären", "Wölfe", "Luchse", "Gemsen"]
    for verein in vereine:
        mitglieder = sorted(gruppenstich_schuetzen[verein], key=lambda s: (ORDNUNG[s[1]], s[0]))
        for g in range(min(len(mitglieder) // 5, 4)):
            gruppe = GRUPPENNAMEN[g]
            fuenf = [nr for nr, _ in mitglieder[g * 5:(g + 1) * 5]]
            out.append(insert("Gruppen", {
                "GruppenNameG": gruppe, "VereinOrtG": verein[1], "VereinNameG": verein[0],
                "GruppenArtG": GRUPPENART, "KategorieG": "Kategorie A", "MaxSchuetzenG": 5,
                "StreichresultateG": 0, "GruppenChefNr": str(fuenf[0])}))
            for nr in fuenf:
                out.append(insert("GruppenSchuetzen", {
                    "GruppenNameGS": gruppe, "GruppenArtGS": GRUPPENART, "VereinOrtGS": verein[1],
                    "VereinNameGS": verein[0], "SchuetzeNrGS": str(nr)}))
    out.append("")
    schreibe("demo_fest.sql", out)


# ---------------------------------------------------------------------------
# The ISSF match: 10 m air rifle and air pistol
# ---------------------------------------------------------------------------

def issf():
    rnd = random.Random(1010)
    personen = Personen(rnd)
    out = kopf("Demo ISSF match")
    out += [
        parameter("Ranglistentitel 1", ParText="Luftdruck-Match Musterdorf 2026"),
        parameter("Ranglistentitel 2", ParText="7. und 8. März 2026, 10-m-Anlage Musterdorf"),
        parameter("Schützen Nummer", ParBox1=0, ParBox2=0),
        parameter("Stichoptionen ISSF", ParBox1=1, ParBox2=0),
        ""]
    GEWEHR, PISTOLE = "Luftgewehr 60 Schuss", "Luftpistole 60 Schuss"
    FINAL_G, FINAL_P = "Final Luftgewehr", "Final Luftpistole"
    out += [
        stich(StichName=GEWEHR, StichNr=1, Distanz="10 m G", ScheibenBild="10m Gewehr", AnzahlSchuesse=60,
              AnzahlPassen=6, MaxSchussWert=10.9, SchuesseObligatorisch=1, DoppelGeld=30.0, Stufe1=15.0),
        stich(StichName=PISTOLE, StichNr=1, Distanz="10 m P", ScheibenBild="10m Pistole", AnzahlSchuesse=60,
              AnzahlPassen=6, MaxSchussWert=10, SchuesseObligatorisch=1, DoppelGeld=30.0, Stufe1=15.0),
        stich(StichName=FINAL_G, StichNr=1, Distanz="10 m G", ScheibenBild="10m Gewehr", AnzahlSchuesse=20,
              AnzahlPassen=2, MaxSchussWert=10.9, SchuesseObligatorisch=1, StichIstFinal=1, KarteVorhanden=0,
              Stufe1=0.0),
        stich(StichName=FINAL_P, StichNr=1, Distanz="10 m P", ScheibenBild="10m Pistole", AnzahlSchuesse=20,
              AnzahlPassen=2, MaxSchussWert=10.9, SchuesseObligatorisch=1, StichIstFinal=1, KarteVorhanden=0,
              Stufe1=0.0),
        ""]
    for name, distanz, waffe, limite in ((GEWEHR, "10 m G", "Gewehr", 600.0), (PISTOLE, "10 m P", "Pistole", 540)):
        for kat in ALTERSKAT:
            out.append(insert("KranzLimiten", {"StichName": name, "Distanz": distanz, "WaffenName": waffe,
                                               "AltersKat": kat, "Limite1": limite - (10 if kat in ("JJ", "J") else 0),
                                               "Limite2": 0, "Limite3": 0, "Limite4": 0}))
    out.append("")
    # Teams of three of a club; the best two results count.
    out.append(insert("GruppenArten", {"GruppenArtName": "Mannschaft Luftgewehr", "StichName": GEWEHR,
                                       "AnzahlSchuetzen": 3, "StreichResultate": 1, "Kategorie1": "Kategorie A",
                                       "Kategorie2": "", "Kategorie3": ""}))
    for von, bis, preis in ((1, 1, "Wanderpreis"), (2, 3, "Mannschaftsbecher")):
        out.append(insert("GruppenPreise", {"GruppenArtName": "Mannschaft Luftgewehr",
                                            "GruppenKategorie": "Kategorie A", "RangVon": von, "RangBis": bis,
                                            "GruppenPreis": preis}))
    out.append("")
    VEREINE = [
        (("Luftgewehrschützen", "Musterdorf", "LGS Musterdorf", "1201", "BE", "3999", 1), 14, 6),
        (("Sportschützen", "Thun", "SpS Thun", "1306", "BE", "3600", 0), 9, 6),
        (("Schützengesellschaft", "Aarau", "SG Aarau", "4111", "AG", "5000", 0), 7, 5),
        (("Pistolenclub", "Biel", "PC Biel", "1407", "BE", "2500", 0), 3, 9),
        (("Tir sportif", "Bulle", "TS Bulle", "2108", "FR", "1630", 0), 6, 3),
    ]
    for i, (verein, _, _) in enumerate(VEREINE):
        out.append(verein_zeile(verein, i, Kat10mG=1, Kat10mP=1 if i != 3 else 2))
    out.append("")

    schuetzen_zeilen, resultat_zeilen = [], []
    qualifikation = {GEWEHR: [], PISTOLE: []}
    verein_von = {}
    nr = 0
    for verein, gewehr, pistole in VEREINE:
        for name, anzahl, mittel in ((GEWEHR, gewehr, 10.25), (PISTOLE, pistole, 9.25)):
            for _ in range(anzahl):
                nr += 1
                dame = rnd.random() < 0.35
                schuetzen_zeilen.append(schuetze_zeile(nr, *personen.neu(dame), rnd.randint(1958, 2011), verein,
                                                       dame, rnd, "2026.03.07"))
                verein_von[nr] = verein
                koennen = rnd.uniform(-0.35, 0.35)
                if name == GEWEHR:
                    werte = zehntel_schuesse(rnd, 60, mittel + koennen)
                    innen = sum(1 for w in werte if w >= 10.4)
                else:
                    werte = ganze_schuesse(rnd, 60, 10, mittel + 2 * koennen, 0.9)
                    innen = sum(1 for w in werte if w == 10 and rnd.random() < 0.45)
                waffe = "Gewehr" if name == GEWEHR else "Pistole"
                distanz = "10 m G" if name == GEWEHR else "10 m P"
                resultat_zeilen += ergebnis_zeilen(nr, name, 1, 1, waffe, distanz, werte, AnzahlInnenzehner=innen)
                qualifikation[name].append((round(sum(werte), 1), innen, nr, waffe, distanz))
    # The eight best of each qualification shoot the final: 20 shots in
    # tenths, the running total after each shot from the scoring side, and
    # shoot-off shots where two finalists stand equal after the last shot.
    for name, final in ((GEWEHR, FINAL_G), (PISTOLE, FINAL_P)):
        finalisten = sorted(qualifikation[name], reverse=True)[:8]
        mittel = 10.3 if name == GEWEHR else 9.6
        schuesse = {f[2]: zehntel_schuesse(rnd, 20, mittel) for f in finalisten}
        a, b = finalisten[2][2], finalisten[3][2]
        schuesse[b] = list(reversed(schuesse[a]))
        for _, _, fnr, waffe, distanz in finalisten:
            resultat_zeilen += ergebnis_zeilen(fnr, final, 1, 1, waffe, distanz, [])
            total = 0.0
            for i, w in enumerate(schuesse[fnr], start=1):
                total = round(total + w, 1)
                resultat_zeilen.append(insert("EinzelSchuesse", {
                    "SchuetzeNr": str(fnr), "StichName": final, "DoppelNr": 1, "SchussNr": i, "SchussWert": w,
                    "AktTotal": total}))
        for stechnr, (wa, wb) in enumerate(((10.4, 10.4), (10.7, 9.9)), start=1):
            for fnr, w in ((a, wa), (b, wb)):
                resultat_zeilen.append(insert("StechSchuesse", {"SchuetzeNr": str(fnr), "StichName": final,
                                                                "DoppelNr": 1, "SchussNr": 20,
                                                                "StechSchussNr": stechnr, "SchussWert": w}))
    out += schuetzen_zeilen + [""] + resultat_zeilen + [""]

    # Teams of three of a club's riflemen, in the order of their numbers.
    for verein, _, _ in VEREINE:
        mitglieder = sorted(nr for _, _, nr, _, _ in qualifikation[GEWEHR] if verein_von[nr] == verein)
        for t in range(min(len(mitglieder) // 3, 3)):
            team = f"{verein[2]} {t + 1}"
            drei = mitglieder[t * 3:(t + 1) * 3]
            out.append(insert("Gruppen", {
                "GruppenNameG": team, "VereinOrtG": verein[1], "VereinNameG": verein[0],
                "GruppenArtG": "Mannschaft Luftgewehr", "KategorieG": "Kategorie A", "MaxSchuetzenG": 3,
                "StreichresultateG": 0, "GruppenChefNr": str(drei[0])}))
            for mnr in drei:
                out.append(insert("GruppenSchuetzen", {
                    "GruppenNameGS": team, "GruppenArtGS": "Mannschaft Luftgewehr", "VereinOrtGS": verein[1],
                    "VereinNameGS": verein[0], "SchuetzeNrGS": str(mnr)}))
    out.append("")
    schreibe("demo_fest_issf.sql", out)


# ---------------------------------------------------------------------------
# One club's mandatory programme and field shooting
# ---------------------------------------------------------------------------

def feldschiessen():
    rnd = random.Random(1848)
    personen = Personen(rnd)
    out = kopf("Demo mandatory programme and field shooting")
    out += [
        parameter("Ranglistentitel 1", ParText="Feldschützen Musterdorf"),
        parameter("Ranglistentitel 2", ParText="Obligatorisches Programm und Feldschiessen 2026"),
        parameter("Schützen Nummer", ParBox1=0, ParBox2=0),
        parameter("Stichoptionen ISSF", ParBox1=0, ParBox2=1),
        # The club championship adds the two programmes.
        parameter("Stichoptionen Stiche addieren", ParBox2=1),
        ""]
    OP, FS, VM = "Obligatorisch", "Feldschiessen", "Vereinsmeisterschaft"
    out += [
        stich(StichName=OP, StichNr=1, Distanz="300 m", ScheibenBild="300m A5", AnzahlSchuesse=20,
              MaxSchussWert=5, DefaultGeloest=1, Stufe1=0.0),
        stich(StichName=FS, StichNr=2, Distanz="300 m", ScheibenBild="300m A5", AnzahlSchuesse=18,
              MaxSchussWert=4, KranzVorhanden=1, Stufe1=0.0),
        stich(StichName=VM, StichNr=3, Distanz="300 m", ScheibenBild="300m A5", AnzahlSchuesse=38, SchuesseEingeben=0,
              KarteVorhanden=0, Stufe1=0.0),
        ""]
    WAFFEN = ["Stgw-90", "Stgw-57/03", "Stgw-57/02", "Kar", "Stagw"]
    for waffe in WAFFEN:
        # The recognition card of the mandatory programme; the field shooting's
        # wreath (stage 1) and recognition card (stage 2).
        op = 85 if waffe in ("Stgw-90", "Stgw-57/03", "Stagw") else 80
        fs = {"Stgw-90": (57, 53), "Stgw-57/03": (57, 53), "Stgw-57/02": (55, 51), "Kar": (55, 51),
              "Stagw": (61, 57)}[waffe]
        for kat in ALTERSKAT:
            out.append(insert("KranzLimiten", {"StichName": OP, "Distanz": "300 m", "WaffenName": waffe,
                                               "AltersKat": kat, "Limite1": op, "Limite2": 0, "Limite3": 0,
                                               "Limite4": 0}))
            out.append(insert("KranzLimiten", {"StichName": FS, "Distanz": "300 m", "WaffenName": waffe,
                                               "AltersKat": kat, "Limite1": fs[0], "Limite2": fs[1], "Limite3": 0,
                                               "Limite4": 0}))
    out.append("")
    VEREIN = ("Feldschützen", "Musterdorf", "FS Musterdorf", "1102", "BE", "3999", 1)
    out.append(verein_zeile(VEREIN, 0, Kat300m=2))
    out.append("")

    schuetzen_zeilen, resultat_zeilen = [], []

    def programm(nr, waffe, op, fs, nuller=0, wiederholungen=0, fig=0):
        if op is not None:
            resultat_zeilen.extend(ergebnis_zeilen(nr, OP, 1, 1, waffe, "300 m", op, Nuller=nuller,
                                                   Wiederholungen=wiederholungen, Munition=20))
        if fs is not None:
            resultat_zeilen.extend(ergebnis_zeilen(nr, FS, 2, 1, waffe, "300 m", fs, FS18FigTreffer=fig,
                                                   Munition=18))
        # The championship entry; the program adds the two programmes.
        resultat_zeilen.extend(ergebnis_zeilen(nr, VM, 3, 1, waffe, "300 m", []))

    def schuetze(nr, name, jahrgang, einteilung=None, matrikel=None):
        personen.reserviere(*name)
        schuetzen_zeilen.append(schuetze_zeile(nr, name[0], name[1], jahrgang, VEREIN, False, rnd, "2026.05.30",
                                               Einteilung=einteilung, MatrikelNr=matrikel))

    def folge(summe, anzahl, maxwert):
        """Shots adding up to a given total."""
        werte = [summe // anzahl] * anzahl
        for i in range(summe - sum(werte)):
            werte[i] += 1
        assert max(werte) <= maxwert
        return werte

    # Worked examples (numbers 1 to 5).
    # 1: field shooting 55 with all 18 hits in the figure: wreath and card (Stgw-90, 57/53).
    schuetze(1, ("Zbinden", "Ueli"), 1985, "Inf Bat 56", "M-7321")
    programm(1, "Stgw-90", folge(88, 20, 5), folge(55, 18, 4), fig=1)
    # 2: the same 55 without the figure hits: the card of stage 2.
    schuetze(2, ("Reber", "Kurt"), 1972)
    programm(2, "Stgw-90", folge(79, 20, 5), folge(55, 18, 4))
    # 3: a sport rifle below its card limit 57 with the figure hits at 56: wreath and card.
    schuetze(3, ("Trachsel", "Simon"), 1994, "Pz Sap Bat 11", "M-8810")
    programm(3, "Stagw", folge(90, 20, 5), folge(56, 18, 4), fig=1)
    # 4: mandatory programme 40 points after one repetition: remained.
    schuetze(4, ("Oppliger", "Lukas"), 2001, "Inf Bat 13")
    programm(4, "Stgw-90", [0, 0, 0] + folge(40, 17, 5), None, nuller=3, wiederholungen=1)
    # 5: a carbine in the field shooting only.
    schuetze(5, ("Santschi", "Hans"), 1950)
    programm(5, "Kar", None, folge(68, 18, 4), fig=1)

    for nr in range(6, 61):
        dame = rnd.random() < 0.1
        jahrgang = rnd.randint(1950, 2008)
        pflichtig = 1992 <= jahrgang <= 2006 and not dame
        schuetzen_zeilen.append(schuetze_zeile(
            nr, *personen.neu(dame), jahrgang, VEREIN, dame, rnd, "2026.05.30",
            Einteilung=rnd.choice(["Inf Bat 56", "Inf Bat 13", "Art Abt 10", "Rttg Bat 4"]) if pflichtig else None,
            MatrikelNr=f"M-{rnd.randint(1000, 9999)}" if pflichtig or rnd.random() < 0.3 else None))
        waffe = rnd.choices(WAFFEN, weights=[60, 10, 12, 8, 10])[0]
        koennen = rnd.uniform(-1, 1)
        op = ganze_schuesse(rnd, 20, 5, 4.2 + 0.5 * koennen, 0.8) if pflichtig or rnd.random() < 0.6 else None
        nuller = sum(1 for w in op if w == 0) if op else 0
        fs = ganze_schuesse(rnd, 18, 4, 3.05 + 0.4 * koennen, 0.7) if rnd.random() < 0.8 or not op else None
        fig = 1 if fs and all(w > 0 for w in fs) and rnd.random() < 0.7 else 0
        wiederholungen = 1 if op and sum(op) < 50 and rnd.random() < 0.5 else 0
        programm(nr, waffe, op, fs, nuller, wiederholungen, fig)
    out += schuetzen_zeilen + [""] + resultat_zeilen + [""]
    schreibe("demo_fest_feldschiessen.sql", out)


fest()
issf()
feldschiessen()

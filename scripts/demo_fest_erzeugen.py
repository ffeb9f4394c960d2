#!/usr/bin/env python3
"""Writes data/demo_fest.sql, the demo festival that scripts/run.sh loads into a
new festival folder: competitions with wreath limits and payouts, a group type
with prices, clubs, about 200 shooters with entries, shots and groups.

Only what an operator types is written here (results, shots, deep shots,
weapons, group members); the event program computes awards, payouts, totals
and group results from it when the demo is created, with its own rules.
The output is fixed by the seed, so the file only changes with this script.
"""
import random
from pathlib import Path

rnd = random.Random(2026)
DISTANZ = "300 m"


def q(text):
    return "NULL" if text is None else "'" + str(text).replace("'", "''") + "'"


def insert(table, row):
    cols = ", ".join(row)
    vals = ", ".join(q(v) if isinstance(v, str) or v is None else str(v) for v in row.values())
    return f"INSERT INTO {table} ({cols}) VALUES ({vals}) ;"


out = ["-- Demo festival, written by scripts/demo_fest_erzeugen.py; do not edit by hand.",
       "-- Loaded into a newly created sf.fdb in one transaction; the event program",
       "-- then recomputes every shooter and group.", ""]

# Titles and numbering of the demo: short sequential numbers are easier to
# read on the demo's cards than the ten-digit automatic ones.
out += [
    "UPDATE AllgEinstellungen SET ParText = 'Schützenfest Musterdorf 2026' WHERE ParParameter = 'Ranglistentitel 1' ;",
    "UPDATE AllgEinstellungen SET ParText = '22. bis 24. Mai 2026' WHERE ParParameter = 'Ranglistentitel 2' ;",
    "UPDATE AllgEinstellungen SET ParBox1 = 0, ParBox2 = 0 WHERE ParParameter = 'Schützen Nummer' ;",
    ""]

# name, nr, target, shots, max shot, default bought, shots typed, doubles,
# price, payout competition, card, wreath, stage values
STICHE = [
    ("Gruppenstich", 1, "A10", 10, 10, 1, 1, 1, 18.0, 0, 1, 1, (12, 8, 0, 0)),
    ("Sektionsstich", 2, "A10", 10, 10, 0, 1, 1, 22.0, 0, 1, 1, (15, 10, 0, 0)),
    ("Kunststich", 3, "A100", 5, 100, 0, 1, 1, 15.0, 0, 1, 0, (12, 0, 0, 0)),
    ("Glückstich", 4, "A10", 5, 10, 0, 1, 3, 8.0, 1, 0, 0, (0, 0, 0, 0)),
]
for (name, nr, bild, schuesse, maxwert, geloest, eingeben, doppel, geld, auszahlung, karte, kranz,
     stufen) in STICHE:
    out.append(insert("StichDefinitionen", {
        "StichName": name, "StichNr": nr, "Distanz": DISTANZ, "ScheibenBild": bild,
        "AnzahlSchuesse": schuesse, "DefaultGeloest": geloest, "SchuesseEingeben": eingeben,
        "AnzahlPassen": 1, "SchuesseProPasse": schuesse, "AuszahlungNachRes": auszahlung,
        "KarteVorhanden": karte, "KranzVorhanden": kranz, "MaxAnzahlDoppel": doppel,
        "MaxSchussWert": maxwert, "DoppelGeld": geld, "Stufe1": stufen[0], "Stufe2": stufen[1],
        "Stufe3": stufen[2], "Stufe4": stufen[3],
        "Bemerkungen": "Demo"}))
out.append("")

WAFFEN = ["Stgw-90", "Stgw-57/02", "Stgw-57/03", "Kar", "Freigw"]
WAFFEN_GEWICHT = [55, 20, 10, 8, 7]
ALTERSKAT = ["JJ", "J", "E", "S", "V", "SV"]
# Wreath limits of the ordnance weapons; sport rifles shoot 3 points more,
# juniors and veterans 1 point less.
LIMITEN = {"Gruppenstich": (85, 80), "Sektionsstich": (84, 78), "Kunststich": (430, 0)}
for stich, (l1, l2) in LIMITEN.items():
    for waffe in WAFFEN:
        for kat in ALTERSKAT:
            zuschlag = (3 if waffe == "Freigw" else 0) - (1 if kat in ("JJ", "J", "V", "SV") else 0)
            faktor = 10 if stich == "Kunststich" else 1
            out.append(insert("KranzLimiten", {
                "StichName": stich, "Distanz": DISTANZ, "WaffenName": waffe, "AltersKat": kat,
                "Limite1": l1 + zuschlag * faktor, "Limite2": (l2 + zuschlag) if l2 else 0,
                "Limite3": 0, "Limite4": 0}))
out.append("")

for waffe in WAFFEN:
    for von, bis, betrag in ((48, 50, 20.0), (45, 47, 10.0), (42, 44, 5.0)):
        out.append(insert("AuszahlungsDefinitionen", {
            "StichName": "Glückstich", "Distanz": DISTANZ, "WaffenName": waffe,
            "PunkteVon": von, "PunkteBis": bis, "Auszahlung": betrag}))
out.append("")

GRUPPENART = "Gruppen 300 m"
out.append(insert("GruppenArten", {
    "GruppenArtName": GRUPPENART, "StichName": "Gruppenstich", "AnzahlSchuetzen": 5,
    "StreichResultate": 0, "Kategorie1": "Kategorie A", "Kategorie2": "Kategorie D"}))
for kat in ("Kategorie A", "Kategorie D"):
    out.append(insert("GruppenPreise", {"GruppenArtName": GRUPPENART, "GruppenKategorie": kat,
                                        "RangVon": 1, "RangBis": 3, "GruppenPreis": "Gruppenbecher"}))
    out.append(insert("GruppenPreise", {"GruppenArtName": GRUPPENART, "GruppenKategorie": kat,
                                        "RangVon": 4, "RangBis": 10, "GruppenPreis": "Gruppenkarte"}))
out.append("")

# name, town, short form, section number, canton, postal code, home section
VEREINE = [
    ("Schützengesellschaft", "Musterdorf", "SG Musterdorf", "1101", "BE", "3999", 1),
    ("Feldschützen", "Musterdorf", "FS Musterdorf", "1102", "BE", "3999", 1),
    ("Schützenverein", "Oberwil", "SV Oberwil", "1203", "BE", "3765", 0),
    ("Militärschützen", "Niederbipp", "MS Niederbipp", "1204", "BE", "4704", 0),
    ("Schützenzunft", "Langnau", "SZ Langnau", "1305", "BE", "3550", 0),
    ("Sportschützen", "Thun", "SpS Thun", "1306", "BE", "3600", 0),
    ("Schützengesellschaft", "Murten", "SG Murten", "2107", "FR", "3280", 0),
    ("Tir sportif", "Bulle", "TS Bulle", "2108", "FR", "1630", 0),
    ("Schützenverein", "Sursee", "SV Sursee", "3109", "LU", "6210", 0),
    ("Feldschützen", "Willisau", "FS Willisau", "3110", "LU", "6130", 0),
    ("Schützengesellschaft", "Aarau", "SG Aarau", "4111", "AG", "5000", 0),
    ("Standschützen", "Brugg", "StS Brugg", "4112", "AG", "5200", 0),
]
for i, (name, ort, kurz, sekt, kanton, plz, stamm) in enumerate(VEREINE):
    out.append(insert("SFVereine", {
        "VereinName": name, "VereinOrt": ort, "Kurzform": kurz, "SSVSektNr": sekt, "Kanton": kanton,
        "ZuHanden": "Präsident", "Strasse": f"Schützenweg {i + 1}", "PLZ": plz, "Ort": ort,
        "Mail": f"info@{kurz.split()[0].lower()}-{ort.lower()}.ch", "Stammsektion": stamm,
        "Kat300m": 1 + i % 4}))
out.append("")

NAMEN = ["Aebi", "Ammann", "Baumann", "Bieri", "Blaser", "Brunner", "Bühler", "Burri", "Fankhauser",
         "Gerber", "Graf", "Gfeller", "Hofer", "Hostettler", "Hug", "Jenni", "Kaufmann", "Käser",
         "Kohler", "Küng", "Lehmann", "Leuenberger", "Marti", "Meier", "Moser", "Mühlemann", "Nyffeler",
         "Pfister", "Rüegsegger", "Schär", "Schneider", "Schürch", "Stalder", "Steiner", "Studer",
         "Tschanz", "Wenger", "Widmer", "Wüthrich", "Zaugg", "Zbinden", "Zürcher"]
VORNAMEN_M = ["Adrian", "Bruno", "Christian", "Daniel", "Ernst", "Fritz", "Hans", "Jakob", "Jürg", "Kurt",
              "Lukas", "Markus", "Martin", "Niklaus", "Peter", "Reto", "Roland", "Samuel", "Simon",
              "Stefan", "Thomas", "Ueli", "Walter", "Werner"]
VORNAMEN_W = ["Andrea", "Barbara", "Claudia", "Daniela", "Franziska", "Käthi", "Monika", "Nadine",
              "Regula", "Sandra", "Ursula", "Verena"]
TAGE = ["2026.05.22", "2026.05.23", "2026.05.24"]

ANZAHL = 200
schuetzen = []
belegt = set()
for nr in range(1, ANZAHL + 1):
    dame = rnd.random() < 0.15
    while True:
        name = rnd.choice(NAMEN)
        vorname = rnd.choice(VORNAMEN_W if dame else VORNAMEN_M)
        if (name, vorname) not in belegt:
            belegt.add((name, vorname))
            break
    verein = rnd.choices(VEREINE, weights=[4, 3, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1])[0]
    jahrgang = rnd.randint(1944, 2011)
    waffe = rnd.choices(WAFFEN, weights=WAFFEN_GEWICHT)[0]
    schuetzen.append((str(nr), verein, waffe))
    out.append(insert("SFSchuetzen", {
        "Nr": str(nr), "Name": name, "Vorname": vorname, "Jahrgang": jahrgang,
        "VereinOrt": verein[1], "VereinName": verein[0], "LizenzNr": str(300000 + nr * 37),
        "Strasse": f"Dorfstrasse {rnd.randint(1, 90)}", "PLZ": verein[5], "Ort": verein[1],
        "Dame": 1 if dame else 0, "SDatum": rnd.choice(TAGE)}))
out.append("")


def schuesse(anzahl, maxwert, koennen):
    if maxwert == 100:
        return [min(100, max(40, int(rnd.gauss(80 + 10 * koennen, 9)))) for _ in range(anzahl)]
    werte = []
    for _ in range(anzahl):
        w = int(round(rnd.gauss(8.3 + 1.2 * koennen, 1.3)))
        werte.append(min(10, max(0, w)))
    return werte


def resultat(nr, stich, stichnr, doppel, waffe, werte, geld):
    out.append(insert("Resultate", {
        "SchuetzeNr": nr, "StichName": stich, "StichNr": stichnr, "StichNrProgramm": 0,
        "DoppelNr": doppel, "WaffenName": waffe, "Distanz": DISTANZ, "Resultat": sum(werte),
        "Tiefschuss": rnd.randint(40, 100), "DoppelGeld": geld, "Munition": len(werte)}))
    for i, w in enumerate(werte, start=1):
        out.append(insert("EinzelSchuesse", {
            "SchuetzeNr": nr, "StichName": stich, "DoppelNr": doppel, "SchussNr": i, "SchussWert": w}))


gruppenstich = {}
for nr, verein, waffe in schuetzen:
    koennen = rnd.uniform(-1, 1)
    for name, stichnr, _, anzahl, maxwert, _, _, doppel_max, geld, *_ in STICHE:
        anteil = {1: 0.95, 2: 0.8, 3: 0.5, 4: 0.45}[stichnr]
        if rnd.random() >= anteil:
            continue
        if stichnr == 1:
            gruppenstich.setdefault(verein, []).append(nr)
        for doppel in range(1, rnd.randint(1, doppel_max) + 1):
            resultat(nr, name, stichnr, doppel, waffe, schuesse(anzahl, maxwert, koennen), geld)
out.append("")

GRUPPENNAMEN = ["Adler", "Falken", "Bären", "Wölfe", "Luchse", "Gemsen"]
for verein in VEREINE:
    mitglieder = gruppenstich.get(verein, [])
    for g in range(min(len(mitglieder) // 5, 3)):
        gruppe = f"{GRUPPENNAMEN[g]}"
        fuenf = mitglieder[g * 5:(g + 1) * 5]
        out.append(insert("Gruppen", {
            "GruppenNameG": gruppe, "VereinOrtG": verein[1], "VereinNameG": verein[0],
            "GruppenArtG": GRUPPENART, "KategorieG": "Kategorie A", "MaxSchuetzenG": 5,
            "StreichresultateG": 0, "GruppenChefNr": fuenf[0]}))
        for nr in fuenf:
            out.append(insert("GruppenSchuetzen", {
                "GruppenNameGS": gruppe, "GruppenArtGS": GRUPPENART, "VereinOrtGS": verein[1],
                "VereinNameGS": verein[0], "SchuetzeNrGS": nr}))
out.append("")

ziel = Path(__file__).resolve().parent.parent / "data" / "demo_fest.sql"
ziel.write_text("\n".join(out) + "\n", encoding="utf-8")
print(f"{ziel}: {len(out)} lines")

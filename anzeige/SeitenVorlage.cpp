/*
 * Wraps each page's title and content in one complete UTF-8 HTML document. The document has an
 * inline style sheet, a header whose festival title links the start page, the content in main, and
 * optionally a script. dokument serves the ranking display and adds the search form and the live
 * script only when live. formularDokument serves form pages: it appends a second style sheet and
 * adds no script. Both fill the single template in rahmen.
 */
#include "SeitenVorlage.h"

namespace {

// Mobile-first rules. Below 600px wide, table.liste hides its head row, and each row wraps as one
// flex line whose cells show their column name from data-t as a prefix. At 1200px and wider the
// type grows for wall screens. The body.kiosk rules take effect once the script adds that class:
// the page then fills the window and only the ranking's .tabelle box scrolls, under a sticky head.
const char* const stil = R"(
*{box-sizing:border-box}
body{margin:0;font-family:"Liberation Sans",Arial,sans-serif;font-size:16px;line-height:1.35;color:#111;background:#fff}
header{display:flex;flex-wrap:wrap;gap:.5em;align-items:center;justify-content:space-between;padding:.5em .75em;background:#1d4f91;color:#fff}
header a{color:#fff;text-decoration:none;font-weight:bold}
header form{display:flex;flex:1 1 12em;max-width:24em}
header input{flex:1;min-width:0;font-size:16px;padding:.3em}
main{padding:.5em .75em 2em}
h1{font-size:1.15em;margin:0}
h2{font-size:1.1em;margin:.8em 0 .3em}
.kopf{margin:.2em 0}
.tabelle{overflow-x:auto}
table.liste{border-collapse:collapse;width:100%;font-size:15px}
table.liste th{text-align:left;border-bottom:2px solid #1d4f91;padding:.25em .3em;vertical-align:bottom}
table.liste td{padding:.25em .3em;border-bottom:1px solid #ddd;vertical-align:top;hyphens:auto}
table.liste th{white-space:nowrap}
table.liste .r{text-align:right;white-space:nowrap}
tr.unter td{font-size:.9em;color:#333;border-bottom:1px dotted #eee}
tr.neu td{background:#fff3b0;transition:background 2s}
ul.verweise{list-style:none;padding:0;margin:0}
ul.verweise li{border-bottom:1px solid #ddd}
ul.verweise a{display:block;padding:.6em .2em;color:#1d4f91;text-decoration:none}
nav.seiten{display:flex;flex-wrap:wrap;gap:.3em;margin:.5em 0}
nav.seiten a,nav.seiten span{padding:.3em .6em;border:1px solid #ddd;color:#1d4f91;text-decoration:none}
nav.seiten span[aria-current]{background:#1d4f91;color:#fff}
dl.person{display:grid;grid-template-columns:max-content 1fr;gap:.2em .8em}
dl.person dd{margin:0}
@media (max-width:600px){
.tabelle{overflow-x:visible}
table.liste,table.liste tbody{display:block}
table.liste thead{display:none}
table.liste tr{display:flex;flex-wrap:wrap;align-items:baseline;gap:0 .6em;padding:.35em 0;border-bottom:1px solid #ddd}
table.liste td{display:block;border:0;padding:0;white-space:normal}
table.liste td:empty{display:none}
table.liste td[data-t]::before,tr.unter span[data-t]::before{content:attr(data-t) "\00a0";color:#666;font-size:.85em}
table.liste tr.zeile td:nth-child(-n+2){font-weight:bold}
tr.unter{padding-left:1.2em!important}
}
@media (min-width:1200px){body{font-size:22px}table.liste{font-size:22px}}
body.kiosk header form{display:none}
body.kiosk{display:flex;flex-direction:column;height:100vh;overflow:hidden}
body.kiosk main,body.kiosk #kiosk{flex:1;min-height:0;display:flex;flex-direction:column;padding-bottom:0}
body.kiosk #kiosk .tabelle{flex:1;min-height:0;overflow-y:auto}
body.kiosk table.liste thead th{position:sticky;top:0;background:#fff}
)";

// Live updates: the server announces every change of the festival once on
// the event stream; the page then fetches only its main part again.
const char* const skript = R"(
(function(){
  var main=document.querySelector('main');
  var kiosk=document.getElementById('kiosk');
  var aktuell=location.pathname+location.search;
  // The change count last announced: the server answers with a page at least that new.
  var stand='';
  function lade(pfad){
    return fetch('/teil'+pfad,{cache:'no-store',headers:stand?{'X-Anzeige-Stand':stand}:{}}).then(function(a){return a.text();}).then(function(html){
      var ziel=kiosk||main;ziel.innerHTML=html;document.dispatchEvent(new Event('aktualisiert'));});
  }
  if(window.EventSource){
    var quelle=new EventSource('/ereignisse');
    quelle.onmessage=function(e){stand=e.data;lade(aktuell);};
  }
  if(kiosk){
    document.body.classList.add('kiosk');
    var seiten=JSON.parse(kiosk.getAttribute('data-seiten')||'[]');var i=0;
    // The ranking's rows scroll in their box; its title and column heads stay.
    function kasten(){return kiosk.querySelector('.tabelle');}
    function weiter(){if(!seiten.length)return;aktuell=seiten[i%seiten.length];i++;lade(aktuell);}
    weiter();
    setInterval(function(){
      var k=kasten();
      if(k&&k.scrollTop+k.clientHeight+4<k.scrollHeight){k.scrollBy(0,Math.max(1,k.clientHeight/3));}
      else{weiter();}
    },5000);
  }
})();
)";

} // namespace

namespace {

// Form pages only. It is appended after stil, so its rules add to or override the common ones. The
// abmelden rule keeps a logout form in the header at its own width instead of stretching the way
// the search form does.
const char* const formularStil = R"(
form.maske{display:grid;gap:.5em;max-width:40em}
form.maske label{display:flex;flex-direction:column;font-size:.9em;color:#333}
form.maske input,form.maske select{font-size:16px;padding:.3em}
fieldset{border:1px solid #ddd;margin:.5em 0}
button{font-size:16px;padding:.4em 1em}
p.meldung{padding:.5em;border:1px solid #1d4f91;background:#eef3fb}
ul.fehler{padding:.5em 1.5em;border:1px solid #b00;background:#fdeeee;color:#700}
header form.abmelden{flex:0 0 auto}
)";

// Template placeholders: %1 language, %2 page title, %3 style sheets, %4 start link, %5 festival
// title, %6 header extra, %7 content, %8 script. Only the language and the two titles are
// HTML-escaped here. start, kopfZusatz, seite.inhalt and skript go in as given, so callers must
// pass them as ready HTML.
QByteArray rahmen(const Seite& seite, const QString& sprache, const QString& festTitel, const QString& start,
                  const QString& kopfZusatz, const QString& zusatzStil, const QString& skript)
{
    // The multi-argument arg substitutes every placeholder in one pass. A "%1" that appears inside
    // a title or the page content is therefore left as text, which chained arg calls would not do.
    const QString html =
        QStringLiteral("<!DOCTYPE html><html lang=\"%1\"><head><meta charset=\"utf-8\">"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                       "<title>%2</title><style>%3</style></head><body>"
                       "<header><h1><a href=\"%4\">%5</a></h1>%6</header>"
                       "<main>%7</main>%8</body></html>")
            .arg(sprache.toHtmlEscaped(), seite.titel.toHtmlEscaped(), QString::fromUtf8(stil) + zusatzStil, start,
                 festTitel.toHtmlEscaped(), kopfZusatz, seite.inhalt, skript);
    return html.toUtf8();
}

} // namespace

namespace SeitenVorlage {

QByteArray dokument(const Seite& seite, const QString& sprache, const QString& festTitel, const QString& suchText,
                    bool live)
{
    // The search is a plain GET form to /suche with the field q. Its label and placeholder are
    // both the escaped suchText.
    const QString suche = live ? QStringLiteral("<form action=\"/suche\"><input name=\"q\" aria-label=\"%1\" "
                                                "placeholder=\"%1\"></form>")
                                     .arg(suchText.toHtmlEscaped())
                               : QString();
    // A live page links its start as the server's root; an exported file links index.html beside
    // it. The script tag is added only when live, so exported files carry no code and no search.
    return rahmen(seite, sprache, festTitel, live ? QStringLiteral("/") : QStringLiteral("index.html"), suche, {},
                  live ? QStringLiteral("<script>") + QString::fromUtf8(skript) + QStringLiteral("</script>")
                       : QString());
}

QByteArray formularDokument(const Seite& seite, const QString& sprache, const QString& festTitel,
                            const QString& start, const QString& kopfZusatz)
{
    // No script is passed, so form pages never reload themselves. The extra style sheet follows
    // stil in the same style element.
    return rahmen(seite, sprache, festTitel, start, kopfZusatz, QString::fromUtf8(formularStil), {});
}

} // namespace SeitenVorlage

/*
 * Holds the style sheet and the script of a lesson page as two raw strings that depend on each
 * other's class names. The script keeps its state in the document: "on" marks a revealed row,
 * "done" a section whose steps are all out, data-shown their count, and "projector" and "every" on
 * the root element choose the view and the kind of print. The style sheet turns those marks into
 * what is seen. Its rules that hide steps apply only under a "js" class, so without that class the
 * whole division is visible. A class renamed in one string must be renamed in the other and in the
 * HTML.
 */
#include "output/lesson_style.h"

namespace periodos {

// The step number is not a cell: tr::before draws it from data-step, so a row's own cells are
// remainder, product, digit and new remainder. Step 1 is exempt from hiding because the script
// never gives it "on". The outlines and arrows of the period stay off until the section is "done".
// The print block comes last and uses !important to bring back hidden steps and results, whatever
// was revealed on screen. Unless "every" is set, it also shows the gap rows in place of the bodies
// "middle" and "more", and hides the list items after a gap.
const char kLessonStyle[] = R"css(
:root { --ink: #111; --soft: #444; --line: #777; --accent: #0b3d91; --mark: #9a3c00;
  --tint: #e8eef9; --paper: #fff; --good: #0a5c0a; --bad: #a00000; }
* { box-sizing: border-box; }
html { font-size: 20px; }
body { margin: 0 auto; max-width: 64rem; padding: 1rem 1.5rem 3rem; background: var(--paper);
  color: var(--ink); font-family: "DejaVu Sans", "Noto Sans", Arial, sans-serif;
  line-height: 1.5; }
h1 { font-size: 2rem; line-height: 1.2; margin: .8rem 0 .4rem; }
h2 { font-size: 1.6rem; line-height: 1.3; margin: 0 0 .6rem; padding-top: .5rem;
  border-top: 5px solid var(--accent); overflow-wrap: anywhere; }
h3 { font-size: 1.3rem; margin: 1.8rem 0 .5rem; color: var(--accent); }
h4 { font-size: 1.1rem; margin: 1.4rem 0 .4rem; }
p, li, dd { max-width: 48rem; }
.lead { font-size: 1.1rem; }
nav ul { list-style: none; padding: 0; display: flex; flex-wrap: wrap; gap: .5rem; }
nav a { display: inline-block; padding: .15rem .7rem; border: 2px solid var(--accent);
  border-radius: .4rem; color: var(--accent); text-decoration: none; font-weight: bold; }
.legend { border: 2px solid var(--line); border-radius: .5rem; padding: .3rem 1.2rem .8rem;
  margin: 1.2rem 0 2rem; }
.legend h2 { border: 0; font-size: 1.3rem; }
.legend dt { font-weight: bold; margin-top: .7rem; }
.legend dd { margin: 0 0 0 1.5rem; }
section.base, section.bases { margin: 3rem 0; }
.period { text-decoration: overline; text-decoration-thickness: .09em; }
table { border-collapse: collapse; font-variant-numeric: tabular-nums; }
th, td, tr[data-step]::before { padding: .12rem .6rem; text-align: right;
  border-bottom: 1px solid #bbb; }
th { border-bottom: 2px solid var(--ink); vertical-align: bottom; background: var(--paper); }
tr[data-step]::before { content: attr(data-step); display: table-cell; font-weight: bold;
  color: var(--soft); }
tbody.gap { display: none; }
tbody.gap td { text-align: left; font-style: italic; }
.division { display: inline-block; max-width: 100%; max-height: 60vh; overflow: auto;
  border: 1px solid var(--line); }
.division th { position: sticky; top: 0; }
tr.from td:first-child { outline: 3px solid var(--accent); outline-offset: -3px;
  font-weight: bold; }
tr.back td:last-child, tr.end td:last-child { outline: 3px solid var(--mark);
  outline-offset: -3px; font-weight: bold; }
tr.from td:first-child::before { content: "▸ "; }
tr.back td:last-child::after { content: " ↺"; }
.table-box { max-width: 100%; overflow-x: auto; }
.table-box td:first-child, .table-box th:first-child { position: sticky; left: 0;
  background: var(--paper); }
.bases-table td, .bases-table th { vertical-align: top; }
.bases-table td:nth-child(2), .bases-table th:nth-child(2),
.bases-table td:last-child, .bases-table th:last-child { text-align: left; }
.bases-table td:last-child { min-width: 14rem; }
.bases-table a { color: var(--accent); font-weight: bold; }
.check { color: var(--good); font-weight: bold; }
.check.wrong { color: var(--bad); }
.powers { overflow-wrap: anywhere; }
.controls, .page-controls { display: none; }
.js .controls, .js .page-controls { display: flex; flex-wrap: wrap; gap: .5rem;
  align-items: center; margin: .6rem 0; }
button { font: inherit; font-size: 1rem; padding: .25rem .9rem; border: 2px solid var(--accent);
  border-radius: .4rem; background: var(--paper); color: var(--accent); cursor: pointer; }
button:hover, button:focus-visible { background: var(--tint); }
button[aria-pressed="true"] { background: var(--accent); color: var(--paper); }
.shown { color: var(--soft); }
.sofar { display: none; overflow-wrap: anywhere; }
.js .base:not(.done) .sofar { display: block; }
.js .base:not(.done) .after { display: none; }
.js tr[data-step]:not(.on):not([data-step="1"]) { display: none; }
.js .base:not(.done) tr td { outline: none; font-weight: normal; }
.js .base:not(.done) tr td::before, .js .base:not(.done) tr td::after { content: none; }
.result { font-size: 1.3rem; font-weight: bold; overflow-wrap: anywhere; }
.wheel-box { display: flex; flex-wrap: wrap; gap: 1.5rem; align-items: flex-start; }
svg.wheel { width: 100%; max-width: 30rem; height: auto; }
.cycle svg.wheel { max-width: 17rem; }
.wheel .ring { fill: none; stroke: var(--ink); stroke-width: 2; }
.wheel .chord { stroke: var(--line); stroke-width: 1.5; stroke-dasharray: 6 5; }
.wheel .node circle { fill: var(--tint); stroke: var(--accent); stroke-width: 2; }
.wheel text { text-anchor: middle; dominant-baseline: central; fill: var(--ink); }
.wheel .digit { font-weight: bold; }
.wheel .remainder { fill: var(--accent); font-weight: bold; }
.wheel .position { fill: var(--soft); font-weight: bold; }
.wheel .pointer { fill: var(--mark); }
.wheel .centre { font-weight: bold; paint-order: stroke; stroke: var(--paper);
  stroke-width: 8px; }
.wheel-list { font-size: .9rem; }
.beside { flex: 1 1 14rem; }
.sum { font-weight: bold; overflow-wrap: anywhere; }
.cycles { display: flex; flex-wrap: wrap; gap: 1.5rem; }
figure.cycle { margin: 0; max-width: 17rem; }
figcaption, .cycle-list li { overflow-wrap: anywhere; }
.remainders { max-height: 10rem; overflow: auto; margin: .3rem 0; font-size: .9rem;
  border: 1px solid var(--line); padding: .2rem .4rem; }
.fractions th:nth-child(2), .fractions td:nth-child(2) { text-align: left; }
.fractions td:nth-child(2) { white-space: nowrap; }
.fractions td [role="img"], .bases-table td [role="img"] { display: inline-block;
  max-width: min(40rem, max(8rem, calc(100vw - 24rem))); overflow: hidden;
  text-overflow: ellipsis; white-space: nowrap; vertical-align: bottom; }
.cycle-list li.gap { display: none; }
.cut { font-style: italic; }
.probe { min-height: 1.5em; font-weight: bold; }
footer { margin-top: 3rem; border-top: 2px solid var(--line); padding-top: .5rem;
  color: var(--soft); }
@media (max-width: 50rem) { html { font-size: 18px; } body { padding: .5rem .8rem 2rem; } }
@media (max-width: 30rem) {
  html { font-size: 16px; }
  h1 { font-size: 1.6rem; }
  h2 { font-size: 1.3rem; }
  .legend { padding: .2rem .6rem .6rem; }
  .legend dd { margin-left: .6rem; }
  th, td, tr[data-step]::before { padding: .1rem .3rem; }
  .division { font-size: .85rem; }
  .division th { white-space: normal; }
}
@media screen {
  html.projector { font-size: 28px; }
  .projector body { max-width: none; padding: .5rem 1.5rem 3rem; }
  .projector p, .projector li, .projector dd { max-width: none; }
  .projector .division { font-size: 1.15rem; max-height: 75vh; }
  .projector .wheel-box { align-items: center; }
  .projector svg.wheel { max-width: none; width: min(100%, max(700px, 85vh)); }
  .projector .cycle svg.wheel { width: 100%; max-width: 24rem; }
  .projector figure.cycle { max-width: 24rem; }
  .projector .fractions td [role="img"] {
    max-width: min(60rem, max(8rem, calc(100vw - 22rem))); }
}
@page { size: A4; margin: 12mm; }
@media print {
  html { font-size: 10pt; }
  body { max-width: none; padding: 0; }
  nav, .controls, .page-controls, .probe, .sofar, .hint { display: none !important; }
  section.base { margin: 1.5rem 0 0; columns: 2; column-gap: 8mm; }
  .every section.base { break-before: page; margin: 0; columns: auto; }
  section.bases { margin: 1rem 0 0; }
  h3 { margin: 1rem 0 .3rem; }
  .legend { margin: .6rem 0 1rem; }
  .division, .table-box { display: block; max-height: none; overflow: visible; border: 0; }
  .remainders { max-height: none; overflow: visible; }
  .division th, .table-box td:first-child, .table-box th:first-child { position: static; }
  .js tr[data-step] { display: table-row !important; }
  .js .base .after { display: block !important; }
  .js .base tr.from td:first-child, .js .base tr.back td:last-child,
  .js .base tr.end td:last-child { outline: 3px solid var(--ink); font-weight: bold; }
  .js .base tr.from td:first-child::before { content: "▸ "; }
  .js .base tr.back td:last-child::after { content: " ↺"; }
  html:not(.every) tbody.gap { display: table-row-group; }
  html:not(.every) li.gap { display: list-item; list-style: none; font-style: italic; }
  html:not(.every) tbody.middle, html:not(.every) tbody.more,
  html:not(.every) .cycle-list li.gap ~ li { display: none !important; }
  html:not(.every) .remainders { max-height: 5.2em; overflow: hidden; }
  .fractions td [role="img"] { max-width: 11rem; }
  .bases-table td [role="img"] { max-width: 24rem; }
  .every .fractions td [role="img"] { max-width: 32rem; }
  h2, h3, h4 { break-after: avoid; }
  tr, figure, .wheel-box, li { break-inside: avoid; }
  .wheel-box { column-span: all; gap: .8rem; margin: .4rem 0; }
  svg.wheel { flex: none; width: 11cm; max-width: 100%; }
  .cycle svg.wheel, figure.cycle { max-width: 4.6cm; }
  .cycles { gap: .8rem; }
  h2 { font-size: 1.25rem; }
  .result { font-size: 1.1rem; }
  section.base p { margin: .5em 0; }
  th, td, tr[data-step]::before { padding: .08rem .35rem; }
  * { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
}
)css";

// show() clamps the count to 1 and the number of rows, so Infinity means all, and toggles only
// rows between the old and new counts: from 3 to 5, rows[3] and rows[4]. It also sets current,
// which is cleared after the initial loop so that the keys start with a division in view. Printing
// parks bodies with their old places; they must be back before steps() is indexed again. In
// probe(), adding 1.25 turns puts zero at the top: pointing right gives 0.25, so with count 100
// and preperiod 2, k is 25, position 26, step 28.
const char kLessonScript[] = R"js(
(function () {
  "use strict";
  var radix = document.documentElement.getAttribute("data-radix") || ".";
  var sections = Array.prototype.slice.call(document.querySelectorAll("section.base"));
  var current = null;

  function steps(section) { return section.querySelectorAll("tr[data-step]"); }
  function shown(section) { return +section.getAttribute("data-shown") || 1; }

  // Shows the first `wanted` steps of the section's division, and what they give so far.
  function show(section, wanted, scroll) {
    var rows = steps(section);
    if (!rows.length) return;
    var before = shown(section);
    var count = Math.max(1, Math.min(rows.length, wanted));
    for (var k = Math.min(before, count); k < Math.max(before, count); k++) {
      rows[k].classList.toggle("on", k < count);
    }
    section.setAttribute("data-shown", count);
    section.classList.toggle("done", count === rows.length);
    var digits = "";
    for (var d = 0; d < count; d++) digits += rows[d].cells[2].textContent;
    var sofar = section.querySelector(".sofar output");
    if (sofar) sofar.textContent = "0" + radix + digits + (count < rows.length ? "…" : "");
    var label = section.querySelector(".shown");
    if (label) label.textContent = count + " / " + rows.length;
    if (scroll) rows[count - 1].scrollIntoView({ block: "nearest" });
    current = section;
  }

  function inView(section) {
    var box = section.querySelector(".division").getBoundingClientRect();
    return box.bottom > 0 && box.top < window.innerHeight;
  }

  // The division that the keys move: the one used last while it is in view, else the first
  // one in view.
  function target() {
    if (current && inView(current)) return current;
    for (var i = 0; i < sections.length; i++) if (inView(sections[i])) return sections[i];
    return null;
  }

  // With no division in view, the next one down the page, or the last one above it: at the top
  // of the page, the first.
  function nearest() {
    for (var i = 0; i < sections.length; i++) {
      if (sections[i].querySelector(".division").getBoundingClientRect().top >= 0) {
        return sections[i];
      }
    }
    return sections[sections.length - 1] || null;
  }

  // The projector view: large, the whole width, kept in the address so that a bookmark opens it.
  var projectorButton = document.querySelector(".page-controls [data-act='projector']");
  function projector(on, keepAddress) {
    document.documentElement.classList.toggle("projector", on);
    if (projectorButton) projectorButton.setAttribute("aria-pressed", on ? "true" : "false");
    if (keepAddress) return;
    var address = location.href.split("#")[0] + (on ? "#projector" : "");
    try { history.replaceState(null, "", address); } catch (e) { location.hash = on ? "projector" : ""; }
  }
  function projecting() { return document.documentElement.classList.contains("projector"); }

  document.addEventListener("keydown", function (event) {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    if (event.target.closest && event.target.closest("input, select, textarea")) return;
    if (event.key === "p" || event.key === "P" || event.key === "π" || event.key === "Π") {
      event.preventDefault();
      projector(!projecting(), false);
      return;
    }
    var move = event.key === "ArrowRight" || event.key === " " ? 1 :
        event.key === "ArrowLeft" ? -1 : 0;
    if (!move) return;
    if (event.key === " " && event.target.closest && event.target.closest("button, a")) return;
    var section = target();
    if (!section) {
      if (move < 0) return;
      section = nearest();
      if (!section) return;
      section.querySelector(".division").scrollIntoView({ block: "center" });
    }
    event.preventDefault();
    show(section, shown(section) + move, true);
  });

  var controls = document.querySelector(".page-controls");
  if (controls) {
    controls.addEventListener("click", function (event) {
      var button = event.target.closest("button");
      if (!button) return;
      if (button.getAttribute("data-act") === "projector") {
        projector(!projecting(), false);
        return;
      }
      // The full print, every step of every division: the handout is the default.
      document.documentElement.classList.add("every");
      window.print();
    });
  }
  // The handout leaves out the middle of each division and of each table. Taken out of the
  // document while it prints, those rows cost nothing: the browser walks every element, shown or
  // not, for the structure of the PDF, and B = 9967 has 61,457 steps.
  var parked = [];
  window.addEventListener("beforeprint", function () {
    if (document.documentElement.classList.contains("every")) return;
    document.querySelectorAll("tbody.middle, tbody.more").forEach(function (body) {
      parked.push([body, body.parentNode, body.nextSibling]);
      body.remove();
    });
  });
  window.addEventListener("afterprint", function () {
    parked.forEach(function (at) { at[1].insertBefore(at[0], at[2]); });
    parked = [];
    document.documentElement.classList.remove("every");
  });
  window.addEventListener("hashchange", function () {
    if (location.hash === "#projector") projector(true, true);
  });
  // A link to a base keeps the projector view in the address.
  document.addEventListener("click", function (event) {
    var link = event.target.closest && event.target.closest("a[href^='#base-']");
    if (!link || !projecting()) return;
    var to = document.getElementById(link.getAttribute("href").slice(1));
    if (!to) return;
    event.preventDefault();
    to.scrollIntoView();
  });
  if (location.hash === "#projector") projector(true, true);

  // The wheel too long to label tells the position under the pointer, read from the steps, and
  // marks it on the ring.
  function probe(section, wheel) {
    var out = section.querySelector(".probe");
    var count = +wheel.getAttribute("data-count");
    var offset = +section.getAttribute("data-preperiod");
    var ring = wheel.querySelector(".ring");
    var mark = wheel.querySelector(".pointer");
    wheel.addEventListener("mousemove", function (event) {
      var box = wheel.getBoundingClientRect();
      var x = event.clientX - box.left - box.width / 2;
      var y = event.clientY - box.top - box.height / 2;
      var turn = (Math.atan2(y, x) / (2 * Math.PI) + 1.25) % 1;
      var k = Math.round(turn * count) % count;
      var angle = 2 * Math.PI * k / count - Math.PI / 2;
      var r = +ring.getAttribute("r");
      mark.setAttribute("cx", +ring.getAttribute("cx") + r * Math.cos(angle));
      mark.setAttribute("cy", +ring.getAttribute("cy") + r * Math.sin(angle));
      mark.removeAttribute("visibility");
      var cells = steps(section)[offset + k].cells;
      out.textContent = out.getAttribute("data-text").replace("%1$d", k + 1)
          .replace("%2$d", cells[0].textContent).replace("%3$s", cells[2].textContent);
    });
  }

  sections.forEach(function (section) {
    show(section, 1, false);
    section.querySelector(".division").addEventListener("click", function () {
      show(section, shown(section) + 1, true);
    });
    section.querySelector(".controls").addEventListener("click", function (event) {
      var button = event.target.closest("button");
      if (!button) return;
      var act = button.getAttribute("data-act");
      show(section, act === "all" ? Infinity : shown(section) + (act === "back" ? -1 : 1), true);
    });
    var wheel = section.querySelector("svg.wheel[data-count]");
    if (wheel) probe(section, wheel);
  });
  current = null;
})();
)js";

}  // namespace periodos

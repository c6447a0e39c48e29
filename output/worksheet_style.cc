/*
 * Gives the worksheet page its look on a screen and on paper, as one string that the page puts
 * inside its style element. The general rules come first and the print block last, so that a print
 * rule wins over an equally specific one before it: the box for the work goes from at least 7rem
 * high to at least 2.5cm. The selectors rely on the class names that the markup writes, such as
 * "pages", "work", "period" and "word", so a name has to change in both places together.
 */
#include "output/worksheet_style.h"

namespace periodos {

// The header's extern declaration gives this array external linkage; a const at namespace scope
// would otherwise be local to its file. In print, the table head as a header group is what repeats
// the code on each page, and `break-inside: avoid` keeps a row whole where it fits. The overline
// of `.period` is the only visible sign of a period. Numbers do not wrap, except at widths up to
// 30rem, where a long one would run off the side. The raw string ends only at its own delimiter,
// so quotes and parentheses need no escapes.
const char kWorksheetStyle[] = R"css(
:root { --ink: #111; --soft: #3d3d3d; --line: #595959; --accent: #0b3d91; --paper: #fff; }
* { box-sizing: border-box; }
html { font-size: 18px; }
body { margin: 0 auto; max-width: 50rem; padding: 1rem 1.5rem 3rem; background: var(--paper);
  color: var(--ink); font-family: "DejaVu Sans", "Noto Sans", Arial, sans-serif;
  line-height: 1.5; }
h1 { font-size: 1.8rem; line-height: 1.2; margin: .6rem 0 .4rem; }
h2 { font-size: 1.4rem; line-height: 1.3; margin: 0 0 .4rem; }
.intro nav ul { list-style: none; padding: 0; display: flex; flex-wrap: wrap; gap: .4rem; }
.intro nav a { display: inline-block; padding: .1rem .6rem; border: 2px solid var(--accent);
  border-radius: .4rem; color: var(--accent); text-decoration: none; font-weight: bold; }
section.sheet, section.key { margin: 2.5rem 0; border-top: 5px solid var(--accent); }
table.pages { width: 100%; border-collapse: collapse; table-layout: fixed; }
table.pages > thead td { padding: .3rem 0; color: var(--soft); font-size: .85rem;
  border-bottom: 1px solid var(--line); }
table.pages > tbody > tr > td { padding: .4rem 0; vertical-align: top; overflow-wrap: anywhere; }
.code { font-weight: bold; letter-spacing: .05em; }
.lines { display: flex; flex-wrap: wrap; gap: .4rem 1.5rem; margin: .6rem 0 .4rem; }
.lines span { flex: 1 1 12rem; border-bottom: 1px solid var(--ink); padding-top: .8rem; }
.lines span.short { flex: 0 1 9rem; }
.question { margin: 0; overflow-wrap: anywhere; }
.question b { display: inline-block; min-width: 1.8rem; }
.work { min-height: 7rem; margin: .4rem 0 .2rem 1.8rem; border: 1px dashed var(--line);
  border-radius: .3rem; }
.answer-line { margin: 0 0 .4rem 1.8rem; }
.answer-line span { display: inline-block; min-width: 12rem; border-bottom: 1px solid var(--ink); }
.number { white-space: nowrap; }
.period { text-decoration: overline; text-decoration-thickness: .09em; }
.bank ul { display: flex; flex-wrap: wrap; gap: .3rem 1.2rem; list-style: none; padding: 0; }
.bank li { border: 1px solid var(--line); border-radius: .3rem; padding: 0 .5rem; }
.again { color: var(--soft); font-size: .85rem; overflow-wrap: anywhere; }
.again code { font-size: .95em; }
.again .word { white-space: nowrap; }
.result { font-weight: bold; margin: .2rem 0; overflow-wrap: anywhere; }
.working { margin-left: 1.8rem; }
.working p { margin: .3rem 0; }
.steps-box { max-width: 100%; overflow-x: auto; }
table.steps { border-collapse: collapse; font-variant-numeric: tabular-nums; font-size: .85rem; }
table.steps th, table.steps td { padding: .05rem .5rem; text-align: right;
  border-bottom: 1px solid #8a8a8a; overflow-wrap: normal; }
table.steps th { border-bottom: 2px solid var(--ink); font-weight: bold; }
table.steps tr.from td:nth-child(2), table.steps tr.back td:last-child {
  outline: 2px solid var(--ink); outline-offset: -2px; font-weight: bold; }
.hint { color: var(--soft); margin: 0 0 .4rem; }
footer { margin-top: 2rem; border-top: 2px solid var(--line); padding-top: .5rem;
  color: var(--soft); }
@media (max-width: 30rem) { html { font-size: 16px; } body { padding: .5rem .6rem 2rem; }
  .work, .answer-line, .working { margin-left: 0; } .number { white-space: normal; } }
@page { size: A4; margin: 12mm 14mm; }
@media print {
  html { font-size: 11pt; }
  body { max-width: none; padding: 0; }
  .intro, footer { display: none; }
  section.sheet, section.key { break-before: page; margin: 0; border-top: 0; }
  table.pages > thead { display: table-header-group; }
  table.pages > tbody > tr { break-inside: avoid; }
  .work { min-height: 2.5cm; }
  table.pages > tbody > tr > td { padding: .2rem 0; }
  .steps-box { overflow: visible; }
  * { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
}
)css";

}  // namespace periodos

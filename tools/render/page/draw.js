// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing: SVG from the recorded operations, exactly as written, in worksheet pixels. This
// module knows no layout: every position, colour and glyph comes from the lesson's data.
'use strict';

const Draw = (() => {
  const SVG = 'http://www.w3.org/2000/svg';

  function svg(name, attributes, parent) {
    const e = document.createElementNS(SVG, name);
    for (const [k, v] of Object.entries(attributes || {})) e.setAttribute(k, String(v));
    if (parent) parent.appendChild(e);
    return e;
  }

  // Every glyph outline the lesson uses, defined once; texts refer to them by number.
  function glyphDefinitions(data) {
    const root = svg('svg', { width: 0, height: 0, 'aria-hidden': 'true' });
    root.style.position = 'absolute';
    const defs = svg('defs', {}, root);
    data.glyphs.forEach((d, i) => svg('path', { id: 'g' + i, d }, defs));
    return root;
  }

  // A text's glyphs standing on `baseline`, the first at x: each run is
  // [em pixels, glyph, x, glyph, x, ...] with x relative to the text's start.
  function shape(parent, data, index, x, baseline, color) {
    const g = svg('g', { fill: color }, parent);
    for (const run of data.shapes[index]) {
      const s = run[0] / data.glyphUnits;
      for (let i = 1; i < run.length; i += 2)
        svg('use', { href: '#g' + run[i], transform: `translate(${x + run[i + 1]} ${baseline}) scale(${s})` }, g);
    }
    return g;
  }

  // A line as the worksheet paints it: whole-pixel end points with flat ends, so a line of odd
  // width is centred on the pixel row (or column) its coordinates name.
  function line(parent, x1, y1, x2, y2, color, width) {
    const o = width % 2 ? 0.5 : 0;
    return svg('line', {
      x1: x1 + o, y1: y1 + o, x2: x2 + o, y2: y2 + o,
      stroke: color, 'stroke-width': width, 'stroke-linecap': 'butt',
    }, parent);
  }

  // One question's operations, in order: fills, texts with their cells, lines.
  function operations(parent, data, ops) {
    for (const op of ops) {
      switch (op[0]) {
        case 'f': {
          const [, l, t, r, b, color] = op;
          if (r > l && b > t) svg('rect', { x: l, y: t, width: r - l, height: b - t, fill: color }, parent);
          break;
        }
        case 't': {
          const [, x, y, w, h, baseline, color, brush, index] = op;
          if (w > 0 && h > 0) svg('rect', { x, y, width: w, height: h, fill: brush }, parent);
          shape(parent, data, index, x, baseline, color);
          break;
        }
        case 'l': {
          const [, x1, y1, x2, y2, color, width] = op;
          line(parent, x1, y1, x2, y2, color, width);
          break;
        }
      }
    }
  }

  // A pen stroke through its points, smoothed by quadratic curves through the midpoints.
  function strokePath(points) {
    const n = points.length;
    const f = (v) => Math.round(v * 10) / 10;
    let d = `M${f(points[0][0])} ${f(points[0][1])}`;
    if (n === 2) return d + `L${f(points[1][0])} ${f(points[1][1])}`;
    for (let i = 1; i < n - 1; i++) {
      const mx = (points[i][0] + points[i + 1][0]) / 2, my = (points[i][1] + points[i + 1][1]) / 2;
      d += `Q${f(points[i][0])} ${f(points[i][1])} ${f(mx)} ${f(my)}`;
    }
    return d + `L${f(points[n - 1][0])} ${f(points[n - 1][1])}`;
  }

  function stroke(parent, s) {
    return svg('path', {
      d: strokePath(s.points), fill: 'none', stroke: s.color, 'stroke-width': s.width,
      'stroke-linecap': 'round', 'stroke-linejoin': 'round',
    }, parent);
  }

  // A text placed on a component (a button's caption, the title) in its own pixels.
  function label(parent, data, l, width, height) {
    const root = svg('svg', { width, height, viewBox: `0 0 ${width} ${height}`, 'aria-hidden': 'true' }, parent);
    shape(root, data, l.shape, l.x, l.baseline, l.color);
    return root;
  }

  function clear(e) {
    while (e.firstChild) e.removeChild(e.firstChild);
  }

  return { svg, glyphDefinitions, operations, stroke, strokePath, label, clear };
})();

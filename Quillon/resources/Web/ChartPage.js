// Draws a statistics chart as SVG from a data document beside the page. The four chart pages
// share this script; each names its kind ("column" or "line") in setUp(). The program calls
// load(width, height, file) with text arguments; load("0", "0", "") empties the chart.
var ChartPage = (function () {
    "use strict";

    var SVG = "http://www.w3.org/2000/svg";
    var kind = "column";
    var last = { width: 0, height: 0, file: "" };
    var shown = null;

    // The documents are small and written by the statistics charts, but not always strictly
    // well-formed (one header lacks a blank between two attributes), so they are read leniently.
    function unescape(text) {
        return text.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|amp|lt|gt|apos|quot);/g, function (all, name) {
            if (name.charAt(0) === "#") {
                var code = name.charAt(1) === "x" ? parseInt(name.substring(2), 16) : parseInt(name.substring(1), 10);
                if (code > 0xFFFF) {
                    code -= 0x10000;
                    return String.fromCharCode(0xD800 + (code >> 10), 0xDC00 + (code & 0x3FF));
                }
                return String.fromCharCode(code);
            }
            return { amp: "&", lt: "<", gt: ">", apos: "'", quot: "\"" }[name];
        });
    }

    function attributesOf(text) {
        var attributes = {};
        var pattern = /([A-Za-z_][\w.-]*)\s*=\s*(?:'([^']*)'|"([^"]*)")/g;
        var match;
        while ((match = pattern.exec(text)) !== null)
            attributes[match[1].toLowerCase()] = unescape(match[2] !== undefined ? match[2] : match[3]);
        return attributes;
    }

    function number(text, fallback) {
        var value = parseFloat(text);
        return isFinite(value) ? value : fallback;
    }

    function parse(text) {
        var chart = { graph: {}, categories: [], series: [], columnColours: null };
        var single = [];
        var current = null;
        var tag = /<(\/?)([A-Za-z][\w]*)([^>]*?)(\/?)>/g;
        var match;
        while ((match = tag.exec(text)) !== null) {
            var closing = match[1] === "/";
            var name = match[2].toLowerCase();
            var attributes = attributesOf(match[3]);
            if (closing) {
                if (name === "dataset")
                    current = null;
                continue;
            }
            if (name === "graph") {
                chart.graph = attributes;
            } else if (name === "category") {
                chart.categories.push(attributes.name || "");
            } else if (name === "dataset") {
                current = { name: attributes.seriesname || "", colour: attributes.color || "1586CD", values: [] };
                chart.series.push(current);
            } else if (name === "set") {
                if (current)
                    current.values.push(number(attributes.value, 0));
                else
                    single.push(attributes);
            }
        }
        if (chart.series.length === 0 && single.length > 0) {
            var values = [];
            chart.columnColours = [];
            for (var i = 0; i < single.length; ++i) {
                chart.categories.push(single[i].name || "");
                values.push(number(single[i].value, 0));
                chart.columnColours.push(single[i].color || "1586CD");
            }
            chart.series.push({ name: "", colour: "1586CD", values: values });
        }
        return chart;
    }

    // The program writes the documents in its locale's encoding and names that encoding in the
    // page's address ("?encoding=GB18030"); an address without one means UTF-8.
    function documentEncoding() {
        var match = /[?&]encoding=([^&]*)/.exec(window.location.search);
        return match && match[1] ? decodeURIComponent(match[1]) : "UTF-8";
    }

    // The web engine reads these names as windows-1252, which gives other characters for the
    // bytes 0x80 to 0x9F: such documents are taken byte for byte instead.
    function isLatin1(encoding) {
        return /^(iso-8859-1|iso8859-1|latin-?1|l1|us-ascii|ascii|ansi_x3\.4-1968)$/i.test(encoding);
    }

    function read(file) {
        var request = new XMLHttpRequest();
        // Read fresh every time: the program rewrites the file under the same name.
        request.open("GET", encodeURIComponent(file) + "?t=" + new Date().getTime(), false);
        var encoding = documentEncoding();
        var bytewise = isLatin1(encoding);
        request.overrideMimeType("text/plain; charset=" + (bytewise ? "x-user-defined" : encoding));
        try {
            request.send(null);
        } catch (error) {
            return null;
        }
        if (request.status !== 0 && request.status !== 200)
            return null;
        var text = request.responseText;
        // "x-user-defined" gives each byte from 0x80 up as U+F780 and on.
        return bytewise ? text.replace(/[\uF780-\uF7FF]/g, function (c) { return String.fromCharCode(c.charCodeAt(0) - 0xF700); }) : text;
    }

    function element(parent, name, attributes, text) {
        var node = document.createElementNS(SVG, name);
        for (var key in attributes) {
            if (attributes.hasOwnProperty(key))
                node.setAttribute(key, attributes[key]);
        }
        if (text !== undefined)
            node.appendChild(document.createTextNode(text));
        if (parent)
            parent.appendChild(node);
        return node;
    }

    function hint(node, text) {
        element(node, "title", {}, text);
    }

    function shade(colour, factor) {
        var value = parseInt(colour, 16);
        if (!isFinite(value))
            value = 0x1586CD;
        var parts = [(value >> 16) & 255, (value >> 8) & 255, value & 255];
        for (var i = 0; i < 3; ++i) {
            var part = factor < 1 ? parts[i] * factor : parts[i] + (255 - parts[i]) * (factor - 1);
            parts[i] = Math.max(0, Math.min(255, Math.round(part)));
        }
        return "rgb(" + parts.join(",") + ")";
    }

    // Shortens a label to the longest start of its text that fits the width with an ellipsis, or
    // to the ellipsis alone. A longer start is never narrower, so the length is found by halving:
    // one character at a time took minutes for a long name, on the program's GUI thread.
    function fit(label, text, width) {
        if (width <= 0 || label.getComputedTextLength() <= width)
            return;
        var fits = 0;
        var tooLong = text.length;
        while (tooLong - fits > 1) {
            var middle = Math.floor((fits + tooLong) / 2);
            label.textContent = text.substring(0, middle) + "\u2026";
            if (label.getComputedTextLength() <= width)
                fits = middle;
            else
                tooLong = middle;
        }
        // Never half of a character outside the Basic Multilingual Plane.
        if (fits > 0 && /[\uD800-\uDBFF]/.test(text.charAt(fits - 1)))
            --fits;
        label.textContent = text.substring(0, fits) + "\u2026";
    }

    function clear() {
        var holder = document.getElementById("chart");
        while (holder.firstChild)
            holder.removeChild(holder.firstChild);
        shown = null;
    }

    function draw(chart, width, height) {
        var holder = document.getElementById("chart");
        holder.style.width = width + "px";
        var svg = element(holder, "svg", { width: width, height: height, viewBox: "0 0 " + width + " " + height });

        var count = chart.categories.length;
        var largest = 0;
        for (var s = 0; s < chart.series.length; ++s) {
            for (var v = 0; v < chart.series[s].values.length; ++v)
                largest = Math.max(largest, chart.series[s].values[v]);
        }
        var axisMaximum = number(chart.graph.yaxismaxvalue, 0);
        if (!(axisMaximum > 0))
            axisMaximum = 10;
        axisMaximum = Math.max(axisMaximum, largest);
        var divisions = Math.max(1, Math.round(number(chart.graph.numdivlines, 4)) + 1);

        var legend = chart.columnColours === null && chart.series.length > 0;
        var depth = kind === "column" ? 8 : 0;
        var plot = { left: 56, top: 16 + depth, right: width - 20 - depth, bottom: height - (legend ? 58 : 36) };
        if (plot.right - plot.left < 20 || plot.bottom - plot.top < 20)
            return { axisMaximum: axisMaximum, divisions: divisions, columns: 0, lines: 0 };
        var plotWidth = plot.right - plot.left;
        var plotHeight = plot.bottom - plot.top;
        var y = function (value) { return plot.bottom - Math.max(0, Math.min(value, axisMaximum)) / axisMaximum * plotHeight; };

        element(svg, "rect", { "class": "plot-frame", x: plot.left, y: plot.top, width: plotWidth, height: plotHeight });
        for (var d = 0; d < divisions; ++d) {
            var top = plot.top + plotHeight * d / divisions;
            if (d % 2 === 0)
                element(svg, "rect", { "class": "band", x: plot.left, y: top, width: plotWidth, height: plotHeight / divisions });
            if (d > 0)
                element(svg, "line", { "class": "division", x1: plot.left, y1: top, x2: plot.right, y2: top });
        }
        for (var l = 0; l <= divisions; ++l) {
            var mark = axisMaximum * l / divisions;
            // The mark's own value: rounded to a whole number it would name a height the line does not mark.
            element(svg, "text", { "class": "axis-label", x: plot.left - 6, y: y(mark) + 4, "text-anchor": "end" }, String(Math.round(mark * 100) / 100));
        }
        element(svg, "line", { "class": "axis", x1: plot.left, y1: plot.top, x2: plot.left, y2: plot.bottom });
        element(svg, "line", { "class": "axis", x1: plot.left, y1: plot.bottom, x2: plot.right, y2: plot.bottom });

        var slot = count > 0 ? plotWidth / count : plotWidth;
        for (var c = 0; c < count; ++c) {
            var label = element(svg, "text", { "class": "category-label", x: plot.left + slot * (c + 0.5), y: plot.bottom + 18, "text-anchor": "middle" },
                chart.categories[c]);
            fit(label, chart.categories[c], slot - 4);
            hint(label, chart.categories[c]);
        }

        var drawn = kind === "column" ? drawColumns(svg, chart, plot, slot, y, depth) : drawLines(svg, chart, plot, slot, y);
        if (legend)
            drawLegend(svg, chart, width, height);
        return { axisMaximum: axisMaximum, divisions: divisions, columns: drawn.columns, lines: drawn.lines };
    }

    function drawColumns(svg, chart, plot, slot, y, depth) {
        var series = chart.series.length;
        var groupWidth = slot * 0.7;
        var columnWidth = Math.max(2, groupWidth / Math.max(1, series));
        var columns = 0;
        for (var c = 0; c < chart.categories.length; ++c) {
            for (var s = 0; s < series; ++s) {
                var value = c < chart.series[s].values.length ? chart.series[s].values[c] : 0;
                var colour = chart.columnColours ? chart.columnColours[c] : chart.series[s].colour;
                var x = plot.left + slot * c + (slot - groupWidth) / 2 + columnWidth * s;
                var top = y(value);
                var height = plot.bottom - top;
                var face = element(svg, "g", { "class": "column-group" });
                var skew = Math.min(depth, columnWidth * 0.6);
                element(face, "polygon", { "class": "column-side", fill: shade(colour, 0.7),
                    points: [x + columnWidth, top, x + columnWidth + skew, top - skew, x + columnWidth + skew, plot.bottom - skew, x + columnWidth, plot.bottom].join(" ") });
                element(face, "polygon", { "class": "column-top", fill: shade(colour, 1.35),
                    points: [x, top, x + skew, top - skew, x + columnWidth + skew, top - skew, x + columnWidth, top].join(" ") });
                element(face, "rect", { "class": "column", fill: "#" + colour, x: x, y: top, width: columnWidth, height: height, "data-value": value });
                var caption = (chart.series[s].name ? chart.series[s].name + ", " : "") + chart.categories[c] + ": " + value;
                hint(face, caption);
                if (columnWidth >= 18)
                    element(svg, "text", { "class": "value-label", x: x + columnWidth / 2, y: top - skew - 4, "text-anchor": "middle" }, String(value));
                ++columns;
            }
        }
        return { columns: columns, lines: 0 };
    }

    function drawLines(svg, chart, plot, slot, y) {
        var values = chart.graph.showvalues === "1";
        var lines = 0;
        for (var s = 0; s < chart.series.length; ++s) {
            var series = chart.series[s];
            var points = [];
            for (var c = 0; c < chart.categories.length; ++c)
                points.push([plot.left + slot * (c + 0.5), y(c < series.values.length ? series.values[c] : 0)]);
            if (points.length > 1) {
                element(svg, "polyline", { "class": "series-line", stroke: "#" + series.colour, points: points.join(" ") });
                ++lines;
            }
            for (var p = 0; p < points.length; ++p) {
                var value = p < series.values.length ? series.values[p] : 0;
                var anchor = element(svg, "circle", { "class": "anchor", cx: points[p][0], cy: points[p][1], r: 4, stroke: "#" + series.colour });
                hint(anchor, (series.name ? series.name + ", " : "") + chart.categories[p] + ": " + value);
                if (values)
                    element(svg, "text", { "class": "value-label", x: points[p][0], y: points[p][1] - 9, "text-anchor": "middle" }, String(value));
            }
        }
        return { columns: 0, lines: lines };
    }

    function drawLegend(svg, chart, width, height) {
        var group = element(svg, "g", { "class": "legend" });
        var x = 0;
        for (var s = 0; s < chart.series.length; ++s) {
            var item = element(group, "g", { transform: "translate(" + x + ",0)" });
            element(item, "rect", { "class": "legend-swatch", x: 0, y: -10, width: 12, height: 12, rx: 2, fill: "#" + chart.series[s].colour });
            var label = element(item, "text", { "class": "legend-label", x: 17, y: 0 }, chart.series[s].name);
            fit(label, chart.series[s].name, 140);
            x += 17 + label.getComputedTextLength() + 18;
        }
        // Centred below the plot; a legend wider than the chart starts at its left edge.
        var left = Math.max(8, (width - x + 18) / 2);
        group.setAttribute("transform", "translate(" + left + "," + (height - 14) + ")");
    }

    function load(width, height, file) {
        last = { width: parseInt(width, 10) || 0, height: parseInt(height, 10) || 0, file: String(file) };
        clear();
        if (!last.file || last.width <= 0 || last.height <= 0)
            return false;
        var text = read(last.file);
        if (text === null)
            return false;
        var chart = parse(text);
        var drawn = draw(chart, last.width, last.height);
        shown = { categories: chart.categories, series: chart.series, columnColours: chart.columnColours, axisMaximum: drawn.axisMaximum,
            divisions: drawn.divisions, columns: drawn.columns, lines: drawn.lines };
        return true;
    }

    return {
        setUp: function (pageKind) { kind = pageKind; },
        load: load,
        // What the last load was given and drew; null while the chart is empty.
        report: function () { return { width: last.width, height: last.height, file: last.file, kind: kind, chart: shown }; }
    };
})();

function load(width, height, file) {
    return ChartPage.load(width, height, file);
}

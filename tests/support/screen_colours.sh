# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Fretloom developers

# Colours of text on a screenshot or a printed sheet. Source it from a bash test.

# WCAG's relative luminance of an "r,g,b" colour, lum(c), for awk programs.
LUMINANCE_AWK='
    function lin(v) { v /= 255; return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ^ 2.4 }
    function lum(c,   p) { split(c, p, ","); return 0.2126 * lin(p[1]) + 0.7152 * lin(p[2]) + 0.0722 * lin(p[3]) }'

# Prints "ground ink ratio" for an area of an image: the commonest colour
# (the text's ground), the colour that stands out from it most (its ink), as
# "r,g,b", and their WCAG contrast ratio to two decimals.
text_contrast() {
    local image=$1 x=$2 y=$3 w=$4 h=$5
    convert "$image" -crop "${w}x${h}+${x}+${y}" +repage -depth 8 -type TrueColor txt:- |
        awk '
            '"$LUMINANCE_AWK"'
            function ratio(a, b) { return a > b ? (a + 0.05) / (b + 0.05) : (b + 0.05) / (a + 0.05) }
            function hex(h) { return index("0123456789ABCDEF", substr(h, 1, 1)) * 16 + index("0123456789ABCDEF", substr(h, 2, 1)) - 17 }
            /^[0-9]/ && match($0, /#[0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F]/) {
                h = substr($0, RSTART + 1, 6)
                count[hex(substr(h, 1, 2)) "," hex(substr(h, 3, 2)) "," hex(substr(h, 5, 2))]++
            }
            END {
                for (c in count) if (count[c] > most) { most = count[c]; ground = c }
                ink = ground; best = 1; g = lum(ground)
                for (c in count) { r = ratio(lum(c), g); if (r > best) { best = r; ink = c } }
                printf "%s %s %.2f\n", ground, ink, best
            }'
}

# True when two "r,g,b" colours differ by at most 2 in each channel, as a
# printed sheet's rendering may.
same_colour() {
    awk -v a="$1" -v b="$2" 'BEGIN {
        split(a, p, ","); split(b, q, ",")
        for (i = 1; i <= 3; i++) if (p[i] - q[i] > 2 || q[i] - p[i] > 2) exit 1
    }'
}

# Fails, saying which, unless an area's text reaches a contrast of at least
# MIN (4.5, WCAG's level for normal text) on the expected ground.
expect_readable() {
    local what=$1 image=$2 x=$3 y=$4 w=$5 h=$6 expected_ground=$7 min=${8:-4.5}
    local ground ink ratio
    read -r ground ink ratio < <(text_contrast "$image" "$x" "$y" "$w" "$h")
    echo "$what: $ink on $ground, contrast $ratio"
    if ! same_colour "$ground" "$expected_ground"; then
        echo "FAIL: $what stands on $ground, not $expected_ground"
        return 1
    fi
    awk -v r="$ratio" -v m="$min" 'BEGIN { exit !(r >= m) }' ||
        { echo "FAIL: $what has a contrast of $ratio, under $min"; return 1; }
}

# Fails, saying which, unless an area's commonest colour is dark: of a
# relative luminance under that of a mid grey (0.18), far under the light
# theme's button faces and the windows' grey.
expect_dark() {
    local what=$1 image=$2 x=$3 y=$4 w=$5 h=$6
    local ground
    read -r ground _ < <(text_contrast "$image" "$x" "$y" "$w" "$h")
    echo "$what: $ground"
    awk -v c="$ground" "$LUMINANCE_AWK"' BEGIN { exit !(lum(c) < 0.18) }' ||
        { echo "FAIL: $what is $ground, not dark: is the dark theme on?"; return 1; }
}

# Prints the box x y w h, given in page pixels, on a printed sheet rendered at
# 100 dpi whose ink starts at left,top: the ink starts at the fretboard's
# top-left, 8 page pixels in, and a page pixel measures 20/1200 inch, 5/3
# sheet pixels at 100 dpi.
sheet_box() { # left top x y w h
    echo $(($1 + ($3 - 8) * 5 / 3)) $(($2 + ($4 - 8) * 5 / 3)) $(($5 * 5 / 3)) $(($6 * 5 / 3))
}

# Where the ink of a printed sheet starts: "left top".
sheet_origin() { # sheet.png
    convert "$1" -trim -format '%X %Y\n' info: | tr -d '+'
}

# A printed sheet, rendered at 100 dpi with the page across, is paper: the
# key, "Formula:" and the formula are readable ink on white, and the paper
# below them is bare.
expect_printed_page() { # sheet.png
    local sheet=$1 left top ground ink status=0 white="255,255,255"
    read -r left top < <(sheet_origin "$sheet")
    # shellcheck disable=SC2046
    {
        expect_readable "the printed key" "$sheet" $(sheet_box "$left" "$top" 24 136 20 20) $white 15 ||
            status=1
        expect_readable 'the printed "Formula:"' "$sheet" $(sheet_box "$left" "$top" 328 136 79 15) \
            $white 15 || status=1
        expect_readable "the printed formula" "$sheet" $(sheet_box "$left" "$top" 416 136 80 20) \
            $white 15 || status=1
        read -r ground ink _ < <(text_contrast "$sheet" $(sheet_box "$left" "$top" 8 176 600 30))
    }
    if ! same_colour "$ground" $white || ! same_colour "$ink" $white; then
        echo "FAIL: the page is $ground with $ink"
        status=1
    fi
    return $status
}

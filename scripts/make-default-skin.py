#!/usr/bin/env python3
"""Writes the client's own default skins below resources/content/skins_mobile.

Every kind of skin gets a "base" skin in the light scheme; the client and
felt kinds also get a "dark" skin of the same layout in the dark scheme. The
images are SVG drawn from the two palettes below, so one change here
restyles every picture consistently. Run it again after editing and commit
what it writes.
"""

import pathlib
import sys

LIGHT = {
    "title": "Base",
    "bg": "#EEF1F7", "bg2": "#DDE3EE", "surface": "#FFFFFF", "line": "#D3DAE6",
    "primary": "#3B5BDB", "primary_dark": "#2F4AB8", "primary_light": "#5C7CFA", "primary_tint": "#DCE4FF",
    "accent": "#12B886", "accent_dark": "#0C8C66", "text": "#1F2937", "muted": "#94A3B8",
    "gold": "#F59F00", "red": "#E03131", "rail": "#2B3445", "rail_edge": "#3D4860",
    "felt": "#1F7A66", "felt_dark": "#155A4B", "felt_line": "#2E9A82",
    "room": "#34426A", "room_edge": "#161C2A",
}
DARK = {
    "title": "Dark",
    "bg": "#111827", "bg2": "#0B1120", "surface": "#1F2937", "line": "#334155",
    "primary": "#5C7CFA", "primary_dark": "#4263EB", "primary_light": "#748FFC", "primary_tint": "#27345C",
    "accent": "#20C997", "accent_dark": "#12B886", "text": "#F1F5F9", "muted": "#64748B",
    "gold": "#FAB005", "red": "#FF6B6B", "rail": "#0B1120", "rail_edge": "#1E293B",
    "felt": "#16423A", "felt_dark": "#0F2F29", "felt_line": "#1F5C50",
    "room": "#1B2236", "room_edge": "#080B12",
}

ROOT = pathlib.Path(__file__).resolve().parent.parent / "resources" / "content" / "skins_mobile"
# The card faces that skins name through their cards skin: "../../../cards"
# seen from a skin's folder.
CARDS_ROOT = ROOT.parent / "cards"
FONT = "Roboto, sans-serif"


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{body}</svg>\n')


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def description(title):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<skin>\n  <title value="{title}"/>\n  <setup src="res.xml"/>\n</skin>\n')


# ---- pictures --------------------------------------------------------------

def avatar(p):
    # A plain disc: the skin draws the player's initial on it.
    body = f'''  <defs>
    <linearGradient id="g" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="{p["primary_light"]}"/>
      <stop offset="1" stop-color="{p["primary_dark"]}"/>
    </linearGradient>
  </defs>
  <circle cx="48" cy="48" r="48" fill="url(#g)"/>
  <circle cx="48" cy="48" r="45" fill="none" stroke="#FFFFFF" stroke-opacity="0.18" stroke-width="2"/>
'''
    return svg(96, 96, body)


def star(cx, cy, r, fill):
    import math
    points = []
    for i in range(10):
        radius = r if i % 2 == 0 else r * 0.45
        angle = -math.pi / 2 + i * math.pi / 5
        points.append(f"{cx + radius * math.cos(angle):.2f},{cy + radius * math.sin(angle):.2f}")
    return f'<polygon points="{" ".join(points)}" fill="{fill}"/>'


def ratings(p):
    # Rows are the rating levels, columns the sub-levels (one to three stars).
    levels = [p["muted"], p["accent"], p["primary"], p["gold"], p["red"]]
    cell = 48
    parts = []
    for row, colour in enumerate(levels):
        for col in range(3):
            x, y = col * cell, row * cell
            parts.append(f'  <g transform="translate({x},{y})">')
            parts.append(f'    <path d="M24 3 L42 10 L42 24 C42 35 34 42 24 45 C14 42 6 35 6 24 L6 10 Z" '
                         f'fill="{colour}"/>')
            parts.append(f'    <path d="M24 7 L38 12.5 L38 24 C38 32.5 32 38 24 40.8 C16 38 10 32.5 10 24 L10 12.5 Z" '
                         f'fill="none" stroke="{p["surface"]}" stroke-opacity="0.55" stroke-width="1.5"/>')
            count = col + 1
            spacing = 9
            start = 24 - spacing * (count - 1) / 2
            for i in range(count):
                parts.append("    " + star(start + i * spacing, 24, 5.5, p["surface"]))
            parts.append("  </g>")
    return svg(3 * cell, len(levels) * cell, "\n".join(parts) + "\n")


def buttons(p):
    # Rows: normal, pressed, hot, disabled.
    fills = [p["primary"], p["primary_dark"], p["primary_light"], p["muted"]]
    parts = []
    for row, fill in enumerate(fills):
        y = row * 48
        parts.append(f'  <rect x="1" y="{y + 3}" width="158" height="42" rx="21" fill="{fill}"/>')
        if row != 1:
            parts.append(f'  <rect x="1" y="{y + 3}" width="158" height="21" rx="10.5" fill="#FFFFFF" '
                         f'fill-opacity="0.08"/>')
    return svg(160, 192, "\n".join(parts) + "\n")


def message_icons(p):
    # One column of 40 x 40 cells; the rows are the message kinds: none,
    # information, warning, critical, question.
    marks = [None, (p["primary"], "i"), (p["gold"], "!"), (p["red"], "\u00D7"), (p["accent"], "?")]
    parts = []
    for row, mark in enumerate(marks):
        if mark is None:
            continue
        colour, glyph = mark
        y = row * 40
        parts.append(f'  <circle cx="20" cy="{y + 20}" r="18" fill="{colour}"/>')
        parts.append(f'  <text x="20" y="{y + 28}" text-anchor="middle" font-family="{FONT}" font-size="22" '
                     f'font-weight="bold" fill="#FFFFFF">{glyph}</text>')
    return svg(40, 200, "\n".join(parts) + "\n")


def framed_panel(p, width, height, divider_y):
    # A rounded panel with a one-pixel divider across it at divider_y.
    body = f'''  <rect x="0.5" y="0.5" width="{width - 1}" height="{height - 1}" rx="14" fill="{p["surface"]}"
        stroke="{p["line"]}"/>
  <rect x="0" y="{divider_y}" width="{width}" height="1" fill="{p["line"]}"/>
'''
    return svg(width, height, body)


def message_box_background(p, width, height):
    return framed_panel(p, width, height, height - 84)


def client_background(p):
    body = f'''  <defs>
    <linearGradient id="g" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{p["bg"]}"/>
      <stop offset="1" stop-color="{p["bg2"]}"/>
    </linearGradient>
  </defs>
  <rect width="720" height="1280" fill="url(#g)"/>
  <circle cx="640" cy="120" r="220" fill="{p["primary"]}" fill-opacity="0.07"/>
  <circle cx="60" cy="1160" r="260" fill="{p["accent"]}" fill-opacity="0.06"/>
'''
    return svg(720, 1280, body)


def table_background(p):
    body = f'''  <defs>
    <radialGradient id="g" cx="0.5" cy="0.45" r="0.75">
      <stop offset="0" stop-color="{p["room"]}"/>
      <stop offset="1" stop-color="{p["room_edge"]}"/>
    </radialGradient>
  </defs>
  <rect width="1280" height="720" fill="url(#g)"/>
'''
    return svg(1280, 720, body)


def table(p):
    # The rail around the felt, with the places of nine seats.
    import math
    seats = []
    for i in range(9):
        angle = math.pi / 2 + i * 2 * math.pi / 9
        x = 400 + 372 * math.cos(angle)
        y = 240 + 212 * math.sin(angle)
        seats.append(f'  <circle cx="{x:.1f}" cy="{y:.1f}" r="10" fill="{p["rail_edge"]}" '
                     f'stroke="{p["primary_light"]}" stroke-opacity="0.5" stroke-width="2"/>')
    body = f'''  <rect x="12" y="12" width="776" height="456" rx="228" fill="{p["rail"]}"/>
  <rect x="22" y="22" width="756" height="436" rx="218" fill="none" stroke="{p["rail_edge"]}" stroke-width="6"/>
  <rect x="40" y="40" width="720" height="400" rx="200" fill="{p["felt_dark"]}"/>
''' + "\n".join(seats) + "\n"
    return svg(800, 480, body)


def felt(p):
    body = f'''  <defs>
    <radialGradient id="g" cx="0.5" cy="0.45" r="0.6">
      <stop offset="0" stop-color="{p["felt_line"]}"/>
      <stop offset="1" stop-color="{p["felt"]}"/>
    </radialGradient>
  </defs>
  <rect x="0" y="0" width="720" height="400" rx="200" fill="url(#g)"/>
  <rect x="24" y="24" width="672" height="352" rx="176" fill="none" stroke="{p["felt_dark"]}"
        stroke-opacity="0.5" stroke-width="3"/>
  <ellipse cx="360" cy="200" rx="74" ry="40" fill="none" stroke="{p["felt_dark"]}" stroke-opacity="0.45"
           stroke-width="3"/>
'''
    return svg(720, 400, body)


SUITS = {
    "c": '<g><circle cx="10" cy="5.6" r="4.3"/><circle cx="5.2" cy="11.4" r="4.3"/>'
         '<circle cx="14.8" cy="11.4" r="4.3"/><path d="M9 11 L11 11 L12.6 19 L7.4 19 Z"/></g>',
    "d": '<path d="M10 1 L17.5 10 L10 19 L2.5 10 Z"/>',
    "h": '<path d="M10 18.5 C10 18.5 1 12.5 1 6.6 C1 3.6 3.3 1.5 6 1.5 C7.8 1.5 9.2 2.5 10 4 '
         'C10.8 2.5 12.2 1.5 14 1.5 C16.7 1.5 19 3.6 19 6.6 C19 12.5 10 18.5 10 18.5 Z"/>',
    "s": '<path d="M10 1 C10 1 1 7.8 1 12.4 C1 15 3 16.8 5.3 16.8 C7 16.8 8.3 16 9 14.8 C8.8 16.8 8 18 6.5 19 '
         'L13.5 19 C12 18 11.2 16.8 11 14.8 C11.7 16 13 16.8 14.7 16.8 C17 16.8 19 15 19 12.4 C19 7.8 10 1 10 1 Z"/>',
}
RANKS = ["2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"]


def cards(p):
    # Columns are the ranks 2 to ace, rows the suits clubs, diamonds, hearts, spades.
    w, h = 60, 84
    parts = []
    for row, suit in enumerate("cdhs"):
        colour = p["red"] if suit in "dh" else p["text"] if p is LIGHT else "#1F2937"
        for col, rank in enumerate(RANKS):
            x, y = col * w, row * h
            size = 15 if rank == "10" else 17
            parts.append(f'  <g transform="translate({x},{y})">')
            parts.append(f'    <rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="6" fill="#FFFFFF" '
                         f'stroke="{LIGHT["line"]}" stroke-width="1.5"/>')
            parts.append(f'    <text x="6" y="21" font-family="{FONT}" font-weight="bold" font-size="{size}" '
                         f'fill="{colour}">{rank}</text>')
            parts.append(f'    <g transform="translate(6,26) scale(0.55)" fill="{colour}">{SUITS[suit]}</g>')
            parts.append(f'    <g transform="translate(16.5,38) scale(1.35)" fill="{colour}">{SUITS[suit]}</g>')
            parts.append("  </g>")
    return svg(13 * w, 4 * h, "\n".join(parts) + "\n")


def deck_cards(p):
    # The card picker's set: the faces of cards() and a fourteenth column
    # that the picker never shows (a face-down card).
    w, h = 60, 84
    faces = cards(p)
    body = faces[faces.index(">\n") + 2:faces.rindex("</svg>")]
    backs = []
    for row in range(4):
        x, y = 13 * w, row * h
        backs.append(f'  <g transform="translate({x},{y})">')
        backs.append(f'    <rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="6" fill="#FFFFFF" '
                     f'stroke="{LIGHT["line"]}" stroke-width="1.5"/>')
        backs.append(f'    <rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="3" fill="{p["primary"]}"/>')
        backs.append("  </g>")
    return svg(14 * w, 4 * h, body + "\n".join(backs) + "\n")


def deck_card_selected(p):
    # The frame around the card that is chosen now.
    return svg(72, 96, f'  <rect x="1.5" y="1.5" width="69" height="93" rx="9" fill="{p["primary_tint"]}" '
                       f'stroke="{p["primary"]}" stroke-width="3"/>\n')


def close_button(p):
    # Rows: normal, pressed, hot.
    fills = [p["bg2"], p["line"], p["primary_tint"]]
    parts = []
    for row, fill in enumerate(fills):
        y = row * 36
        parts.append(f'  <circle cx="18" cy="{y + 18}" r="16" fill="{fill}"/>')
        parts.append(f'  <path d="M12 {y + 12} L24 {y + 24} M24 {y + 12} L12 {y + 24}" stroke="{p["text"]}" '
                     f'stroke-width="2.5" stroke-linecap="round"/>')
    return svg(36, 108, "\n".join(parts) + "\n")


def deck_cards_panel_background(p, width, height):
    return framed_panel(p, width, height, 56)


def card_back(p):
    pattern = []
    for i in range(-8, 12):
        pattern.append(f'<path d="M{i * 8} 8 L{i * 8 + 68} 76" stroke="{p["primary_light"]}" '
                       f'stroke-opacity="0.35" stroke-width="2"/>')
    body = f'''  <defs>
    <clipPath id="inner"><rect x="6" y="6" width="48" height="72" rx="3"/></clipPath>
  </defs>
  <rect x="1" y="1" width="58" height="82" rx="6" fill="#FFFFFF" stroke="{p["line"]}" stroke-width="1.5"/>
  <rect x="6" y="6" width="48" height="72" rx="3" fill="{p["primary"]}"/>
  <g clip-path="url(#inner)">{"".join(pattern)}</g>
  <circle cx="30" cy="42" r="11" fill="{p["primary_dark"]}" stroke="{p["surface"]}" stroke-width="2"/>
  <circle cx="30" cy="42" r="4" fill="{p["accent"]}"/>
'''
    return svg(60, 84, body)


# ---- layouts ---------------------------------------------------------------

def avatars_block(name, size, font_size, flag_w):
    return f'''  <{name} use-nick-abbreviation="true">
    <default_avatar src="img/avatar_default.svg" w="{size}" h="{size}"/>
    <font face="Roboto" size="{font_size}" bold="true" color="#FFFFFF"/>
    <flag>
      <pos x="{size}" y="{size}" w="{flag_w}" align="right" valign="bottom"/>
    </flag>
  </{name}>
'''


def small_dialog(p):
    # A dialog of a label, a text field and an OK button (control id 1),
    # 360 x 180 design pixels.
    return f'''  <small-dialog>
    <pos x="0" y="0" w="360" h="180"/>
    <label>
      <pos x="20" y="20" w="320" h="24"/>
      <font face="Roboto" size="13" color="{p["text"]}"/>
    </label>
    <edit bgcolor="{p["surface"]}">
      <pos x="20" y="56" w="320" h="36"/>
      <font face="Roboto" size="12" color="{p["text"]}"/>
      <offset l="10" t="0" r="10" b="0"/>
    </edit>
    <ok useText="true">
      <pos x="180" y="112" w="160" h="48"/>
      <img src="img/button.svg" hasHot="true" hasDisabled="true"/>
      <font face="Roboto" size="13" bold="true" color="#FFFFFF"/>
    </ok>
  </small-dialog>
'''


MESSAGE_BOX_LINES = 12


def message_box(p, name, width, font_size):
    # An icon, the text over ruled lines of 20 design pixels (the lines the
    # text does not need fold away with the space under them), an optional
    # check box and the buttons: OK alone, or No and Yes.
    height = 24 + 20 * MESSAGE_BOX_LINES + 36 + 84
    text_x = 76
    text_w = width - text_x - 20
    lines = "".join(f'''    <st_line{n}>
      <pos x="{text_x}" y="{24 + 20 * (n - 1)}" w="{text_w}" h="20"/>
    </st_line{n}>
''' for n in range(1, MESSAGE_BOX_LINES + 1))
    check_y = 24 + 20 * MESSAGE_BOX_LINES + 6
    bottom_y = height - 84
    half = (width - 60) // 2
    return f'''  <{name} windowType="widget">
    <pos x="0" y="0" w="{width}" h="{height}"/>
    <img src="img/{name}.svg"/>
    <icons cols="1" rows="5"><img src="img/message_icons.svg"/></icons>
    <st_icon>
      <pos x="20" y="24" w="40" h="40"/>
    </st_icon>
    <st_top>
      <pos x="{text_x}" y="16" w="{text_w}" h="8"/>
    </st_top>
{lines}    <st_text>
      <pos x="{text_x}" y="24" w="{text_w}" h="{20 * MESSAGE_BOX_LINES}"/>
      <font face="Roboto" size="{font_size}" color="{p["text"]}"/>
    </st_text>
    <chk_checkbox>
      <pos x="{text_x}" y="{check_y}" w="{text_w}" h="24"/>
      <font face="Roboto" size="{font_size - 1}" color="{p["text"]}"/>
    </chk_checkbox>
    <st_bottom>
      <pos x="0" y="{bottom_y}" w="{width}" h="1"/>
    </st_bottom>
    <btn_ok>
      <pos x="{width - 20 - half}" y="{bottom_y + 18}" w="{half}" h="48"/>
      <img src="img/button.svg" hasHot="true" hasDisabled="true"/>
      <font face="Roboto" size="13" bold="true" color="#FFFFFF"/>
    </btn_ok>
    <btn_yes>
      <pos x="{width - 20 - half}" y="{bottom_y + 18}" w="{half}" h="48"/>
      <img src="img/button.svg" hasHot="true" hasDisabled="true"/>
      <font face="Roboto" size="13" bold="true" color="#FFFFFF"/>
    </btn_yes>
    <btn_no>
      <pos x="20" y="{bottom_y + 18}" w="{half}" h="48"/>
      <img src="img/button.svg" hasHot="true" hasDisabled="true"/>
      <font face="Roboto" size="13" bold="true" color="#FFFFFF"/>
    </btn_no>
  </{name}>
'''


MESSAGE_BOXES = [("message_box", 420, 13), ("message_box_xphone", 340, 12)]

DECK_PANEL_SIZE = (360, 600)


def deck_cards_panel(p, owner):
    # The card picker the account page opens below its own element: the
    # deck four suits to a line, the chosen card framed, a close button.
    # The set's image lies in the cards folder beside the skins, one folder
    # per cards skin (cards/face/<skin>/).
    width, height = DECK_PANEL_SIZE
    return f'''  <{owner}>
    <deck-cards-panel>
      <pos x="0" y="0" w="{width}" h="{height}"/>
      <img src="img/deck_cards_panel.svg"/>
      <list>
        <pos x="20" y="68" w="320" h="520"/>
        <cell>
          <pos w="80" h="104" abs="true"/>
          <bg><normal color="{p["surface"]}"/><selected color="{p["surface"]}"/></bg>
          <items>
            <item id="selected"><pos x="4" y="4" w="72" h="96"/><img src="img/deck_card_selected.svg"/></item>
            <item id="card"><pos x="10" y="10" w="60" h="84"/></item>
          </items>
        </cell>
      </list>
      <btn-close>
        <pos x="{width - 48}" y="10" w="36" h="36"/>
        <img src="img/close_button.svg" hasHot="true" hasDisabled="false"/>
      </btn-close>
      <cards>
        <set cols="14" rows="4"><img src="deck_cards.svg"/></set>
      </cards>
    </deck-cards-panel>
  </{owner}>
'''


NAVIGATION_CONTROLLERS = [("navigationcontroller", 420, 640), ("navigationcontroller_xphone", 360, 640)]
NAVIGATION_BAR_HEIGHT = 56


def navigation_controller(p, name, width, height):
    # The phone layout's page frame: the bar with the title between the back
    # button and the action button, the pages below it in the view area.
    bar = NAVIGATION_BAR_HEIGHT
    return f'''  <{name}>
    <pos x="0" y="0" w="{width}" h="{height}"/>
    <img src="img/navigation_background.svg"/>
    <navigation-bar>
      <pos x="0" y="0" w="{width}" h="{bar}"/>
      <img src="img/navigation_bar.svg"/>
    </navigation-bar>
    <st-caption>
      <pos x="96" y="0" w="{width - 192}" h="{bar}"/>
      <font face="Roboto" size="15" bold="true" color="#FFFFFF"/>
    </st-caption>
    <btn-back useText="true">
      <pos x="4" y="8" w="88" h="40"/>
      <img src="img/navigation_back.svg" hasHot="true" hasDisabled="false"/>
      <font face="Roboto" size="12" color="#FFFFFF"/>
      <offset l="26" t="0" r="4" b="0"/>
    </btn-back>
    <btn-right>
      <pos x="{width - 92}" y="8" w="88" h="40"/>
      <img src="img/navigation_action.svg" hasHot="true" hasDisabled="false"/>
      <font face="Roboto" size="12" bold="true" color="#FFFFFF"/>
    </btn-right>
    <view-area>
      <pos x="0" y="{bar}" w="{width}" h="{height - bar}"/>
    </view-area>
  </{name}>
'''


def navigation_background(p, width, height):
    return svg(width, height, f'  <rect x="0" y="0" width="{width}" height="{height}" fill="{p["bg"]}"/>\n')


def navigation_bar(p, width):
    body = f'''  <rect x="0" y="0" width="{width}" height="{NAVIGATION_BAR_HEIGHT}" fill="{p["primary"]}"/>
  <rect x="0" y="{NAVIGATION_BAR_HEIGHT - 1}" width="{width}" height="1" fill="{p["primary_dark"]}"/>
'''
    return svg(width, NAVIGATION_BAR_HEIGHT, body)


def navigation_button(p, chevron):
    # Rows: normal, pressed, hot; the back button has a chevron before its
    # text.
    fills = [p["primary"], p["primary_dark"], p["primary_light"]]
    parts = []
    for row, fill in enumerate(fills):
        y = row * 40
        parts.append(f'  <rect x="0" y="{y}" width="88" height="40" rx="8" fill="{fill}"/>')
        if chevron:
            parts.append(f'  <path d="M18 {y + 12} L10 {y + 20} L18 {y + 28}" fill="none" stroke="#FFFFFF" '
                         f'stroke-width="2.5" stroke-linecap="round" stroke-linejoin="round"/>')
    return svg(88, 120, "\n".join(parts) + "\n")


ITEMS_LIST_HEADERS = [("items_list_header_panel", 640, 56, False), ("items_list_header_panel_xphone", 360, 96, True)]


def items_list_header(p, name, width, height, stacked):
    # The search box, then "Sort" and the sort list: beside it on a wide
    # strip, on a second line on a phone.
    if stacked:
        search = (12, 8, width - 24, 36)
        label = (12, 52, 72, 36)
        combo = (88, 52, width - 100, 36)
    else:
        search = (12, 10, width - 332, 36)
        label = (width - 308, 10, 72, 36)
        combo = (width - 232, 10, 220, 36)
    return f'''  <{name}>
    <pos x="0" y="0" w="{width}" h="{height}"/>
    <img src="img/{name}.svg"/>
    <e-search bgcolor="{p["surface"]}">
      <pos x="{search[0]}" y="{search[1]}" w="{search[2]}" h="{search[3]}"/>
      <font face="Roboto" size="12" color="{p["text"]}"/>
      <offset l="12" t="0" r="12" b="0"/>
    </e-search>
    <st-sort-by>
      <pos x="{label[0]}" y="{label[1]}" w="{label[2]}" h="{label[3]}"/>
      <font face="Roboto" size="12" color="{p["muted"]}"/>
    </st-sort-by>
    <cmb-columns>
      <pos x="{combo[0]}" y="{combo[1]}" w="{combo[2]}" h="{combo[3]}"/>
      <font face="Roboto" size="12" color="{p["text"]}"/>
    </cmb-columns>
  </{name}>
'''


def items_list_header_background(p, width, height):
    body = f'''  <rect x="0" y="0" width="{width}" height="{height}" fill="{p["bg2"]}"/>
  <rect x="0" y="{height - 1}" width="{width}" height="1" fill="{p["line"]}"/>
'''
    return svg(width, height, body)


ACCOUNT_PANELS = ["accountpanel", "accountpanel_xphone"]


def client_res(p):
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<!-- The client skin: colours of the scheme, the pictures of players and ratings, the button look. -->
<skin name="{p["title"]}">
  <colors background="{p["bg"]}" surface="{p["surface"]}" primary="{p["primary"]}" accent="{p["accent"]}"
          text="{p["text"]}" muted="{p["muted"]}" line="{p["line"]}" error="{p["red"]}"/>
  <font face="Roboto" size="12" color="{p["text"]}"/>
{avatars_block("avatars", 96, 34, 36)}{avatars_block("avatars_xphone", 72, 26, 27)}{avatars_block("avatars_xpad", 84, 30, 32)}  <player-rating>
    <imgm cols="3" rows="5"><img src="img/ratings.svg"/></imgm>
  </player-rating>
  <lobby>
    <avatars>
      <avatar-min-size w="48" h="48"/>
      <own-avatar-min-size w="64" h="64"/>
    </avatars>
  </lobby>
  <button>
    <imgm cols="1" rows="4"><img src="img/button.svg"/></imgm>
    <font face="Roboto" size="12" bold="true" color="#FFFFFF"/>
  </button>
{small_dialog(p)}{"".join(message_box(p, *box) for box in MESSAGE_BOXES)}{"".join(deck_cards_panel(p, owner) for owner in ACCOUNT_PANELS)}{"".join(navigation_controller(p, *nav) for nav in NAVIGATION_CONTROLLERS)}{"".join(items_list_header(p, *header) for header in ITEMS_LIST_HEADERS)}  <sounds/>
</skin>
'''


def simple_res(comment, element, src, p, extra=""):
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<!-- {comment} -->
<skin name="{p["title"]}">
  <{element}>
    <img src="{src}"/>
  </{element}>
{extra}</skin>
'''


def table_res(p):
    extra = avatars_block("avatars", 72, 26, 27) + '''  <seat-avatars>
    <avatars>
      <avatar-min-size w="64" h="64"/>
    </avatars>
  </seat-avatars>
  <sounds/>
'''
    return simple_res("The table layout: the rail with its seats and the players' pictures.", "table",
                      "img/table.svg", p, extra)


def cards_res(p):
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<!-- Card faces: columns the ranks 2 to ace, rows clubs, diamonds, hearts, spades. -->
<skin name="{p["title"]}">
  <cards>
    <imgm cols="13" rows="4"><img src="img/cards.svg"/></imgm>
  </cards>
</skin>
'''


def main():
    skins = {
        "client": [("base", LIGHT), ("dark", DARK)],
        "client_background": [("base", LIGHT)],
        "table": [("base", LIGHT)],
        "table_background": [("base", LIGHT)],
        "felt": [("base", LIGHT), ("dark", DARK)],
        "cards": [("base", LIGHT)],
        "card_back": [("base", LIGHT)],
    }
    for kind, variants in skins.items():
        for name, p in variants:
            folder = ROOT / kind / name
            write(folder / "description.xml", description(p["title"]))
            if kind == "client":
                write(folder / "res.xml", client_res(p))
                write(folder / "img" / "avatar_default.svg", avatar(p))
                write(folder / "img" / "ratings.svg", ratings(p))
                write(folder / "img" / "button.svg", buttons(p))
                write(folder / "img" / "message_icons.svg", message_icons(p))
                for name, width, _ in MESSAGE_BOXES:
                    height = 24 + 20 * MESSAGE_BOX_LINES + 36 + 84
                    write(folder / "img" / f"{name}.svg", message_box_background(p, width, height))
                write(folder / "img" / "deck_cards_panel.svg", deck_cards_panel_background(p, *DECK_PANEL_SIZE))
                write(folder / "img" / "deck_card_selected.svg", deck_card_selected(p))
                write(folder / "img" / "close_button.svg", close_button(p))
                width, height = max((w, h) for _, w, h in NAVIGATION_CONTROLLERS)
                write(folder / "img" / "navigation_background.svg", navigation_background(p, width, height))
                write(folder / "img" / "navigation_bar.svg", navigation_bar(p, width))
                write(folder / "img" / "navigation_back.svg", navigation_button(p, True))
                write(folder / "img" / "navigation_action.svg", navigation_button(p, False))
                for header, width, height, _ in ITEMS_LIST_HEADERS:
                    write(folder / "img" / f"{header}.svg", items_list_header_background(p, width, height))
            elif kind == "client_background":
                write(folder / "res.xml", simple_res("The background behind the client's forms.", "background",
                                                     "img/background.svg", p))
                write(folder / "img" / "background.svg", client_background(p))
            elif kind == "table":
                write(folder / "res.xml", table_res(p))
                write(folder / "img" / "table.svg", table(p))
                write(folder / "img" / "avatar_default.svg", avatar(p))
            elif kind == "table_background":
                write(folder / "res.xml", simple_res("The room behind the table.", "background",
                                                     "img/background.svg", p))
                write(folder / "img" / "background.svg", table_background(p))
            elif kind == "felt":
                write(folder / "res.xml", simple_res("The felt of the table top.", "felt", "img/felt.svg", p))
                write(folder / "img" / "felt.svg", felt(p))
            elif kind == "cards":
                write(folder / "res.xml", cards_res(p))
                write(folder / "img" / "cards.svg", cards(p))
                # The card picker's set, in the cards folder beside the skins.
                write(CARDS_ROOT / "face" / name / "deck_cards.svg", deck_cards(p))
            elif kind == "card_back":
                write(folder / "res.xml", simple_res("The back of the cards.", "card-back", "img/card_back.svg", p))
                write(folder / "img" / "card_back.svg", card_back(p))
    return 0


if __name__ == "__main__":
    sys.exit(main())

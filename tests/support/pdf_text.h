// Reads back the text of a PDF file that the printer wrote: every glyph with
// its page and its place (the start of its baseline, in the page's device
// units, which are twips for our PDF files: x to the right, y down from the
// paper's top left corner). Enough of the format for what Qt's PDF writer
// produces: flate-compressed content streams, Type0 fonts with a ToUnicode
// map, and text placed by Tm, Td and Tj.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <map>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace pdf_text {

struct glyph {
  std::string text;  // UTF-8
  double x = 0;
  double y = 0;  // baseline
};

struct document {
  bool read = false;
  std::vector<std::vector<glyph>> pages;
};

namespace detail {

struct object {
  QByteArray dictionary;
  QByteArray stream;  // decompressed
};

// One object's text from just after "N 0 obj" up to its "endobj".
inline object object_of(const QByteArray& body) {
  object o;
  const qsizetype stream_at = body.indexOf("stream");
  const qsizetype stream_end = body.lastIndexOf("endstream");
  if (stream_at < 0 || stream_end < 0) {
    o.dictionary = body;
    return o;
  }
  o.dictionary = body.left(stream_at);
  qsizetype data_at = stream_at + 6;
  if (body[data_at] == '\r') ++data_at;
  if (body[data_at] == '\n') ++data_at;
  const QByteArray data = body.mid(data_at, stream_end - data_at);
  if (o.dictionary.contains("/FlateDecode")) {
    // qUncompress wants the expected size first; it grows past a small guess.
    QByteArray sized(4, '\0');
    sized[3] = char(1);
    o.stream = qUncompress(sized + data);
  } else {
    o.stream = data;
  }
  return o;
}

// The objects found through the cross-reference table, each bounded by the
// next object's offset, so that binary stream data is never searched.
inline std::map<int, object> objects_of(const QByteArray& bytes) {
  std::map<int, object> objects;
  const qsizetype xref = bytes.lastIndexOf("\nxref");
  if (xref < 0) return objects;
  static const QRegularExpression section(QStringLiteral("^xref\\s+(\\d+)\\s+(\\d+)\\s+"));
  const QString tail = QString::fromLatin1(bytes.mid(xref + 1));
  const auto head = section.match(tail);
  if (!head.hasMatch()) return objects;
  const int first = head.captured(1).toInt(), count = head.captured(2).toInt();
  std::map<qsizetype, int> by_offset;
  qsizetype at = head.capturedEnd(0);
  for (int i = 0; i < count; ++i, at += 20) {
    const QString entry = tail.mid(at, 20);
    if (entry.size() < 18 || entry[17] != 'n') continue;
    by_offset[entry.left(10).toLongLong()] = first + i;
  }
  for (auto it = by_offset.begin(); it != by_offset.end(); ++it) {
    const qsizetype end = std::next(it) == by_offset.end() ? xref : std::next(it)->first;
    const QByteArray whole = bytes.mid(it->first, end - it->first);
    const qsizetype body_at = whole.indexOf("obj");
    const qsizetype body_end = whole.lastIndexOf("endobj");
    if (body_at < 0 || body_end < body_at) continue;
    objects[it->second] = object_of(whole.mid(body_at + 3, body_end - body_at - 3));
  }
  return objects;
}

inline int reference(const QByteArray& dictionary, const char* key) {
  static const QRegularExpression ref(QStringLiteral("^\\s*(\\d+) 0 R"));
  const qsizetype at = dictionary.indexOf(key);
  if (at < 0) return 0;
  const auto m = ref.match(QString::fromLatin1(dictionary.mid(at + qstrlen(key))));
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}

inline std::string utf8_of_hex(const QString& hex) {
  QString text;
  for (qsizetype i = 0; i + 4 <= hex.size(); i += 4) text.append(QChar(char16_t(hex.mid(i, 4).toUInt(nullptr, 16))));
  return text.toStdString();
}

// Glyph code to text, from a ToUnicode map's bfchar and bfrange entries.
inline std::map<unsigned, std::string> unicode_map(const QByteArray& cmap) {
  std::map<unsigned, std::string> map;
  const QString text = QString::fromLatin1(cmap);
  static const QRegularExpression range(
      QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(\\[[^\\]]*\\]|<[0-9A-Fa-f]+>)"));
  static const QRegularExpression hex(QStringLiteral("<([0-9A-Fa-f]+)>"));
  const qsizetype ranges = text.indexOf(QStringLiteral("beginbfrange"));
  if (ranges >= 0) {
    auto m = range.globalMatch(text.mid(ranges, text.indexOf(QStringLiteral("endbfrange"), ranges) - ranges));
    while (m.hasNext()) {
      const auto r = m.next();
      unsigned first = r.captured(1).toUInt(nullptr, 16), last = r.captured(2).toUInt(nullptr, 16);
      const QString target = r.captured(3);
      if (target.startsWith('[')) {
        auto each = hex.globalMatch(target);
        for (unsigned code = first; code <= last && each.hasNext(); ++code) map[code] = utf8_of_hex(each.next().captured(1));
      } else {
        unsigned value = target.mid(1, target.size() - 2).toUInt(nullptr, 16);
        for (unsigned code = first; code <= last; ++code, ++value)
          map[code] = QString(QChar(char16_t(value))).toStdString();
      }
    }
  }
  const qsizetype chars = text.indexOf(QStringLiteral("beginbfchar"));
  if (chars >= 0) {
    static const QRegularExpression pair(QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>"));
    auto m = pair.globalMatch(text.mid(chars, text.indexOf(QStringLiteral("endbfchar"), chars) - chars));
    while (m.hasNext()) {
      const auto r = m.next();
      map[r.captured(1).toUInt(nullptr, 16)] = utf8_of_hex(r.captured(2));
    }
  }
  return map;
}

// The glyphs of one page's content stream.
inline std::vector<glyph> page_glyphs(const QByteArray& content,
                                      const std::map<QString, std::map<unsigned, std::string>>& fonts) {
  std::vector<glyph> glyphs;
  static const QRegularExpression token(
      QStringLiteral("(<[0-9A-Fa-f]*>)|(/[^\\s/<>\\[\\]()]+)|([-+]?[0-9]*\\.?[0-9]+)|([A-Za-z*'\"]+)"));
  std::vector<QString> operands;
  QString font;
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;  // the text line matrix
  auto m = token.globalMatch(QString::fromLatin1(content));
  while (m.hasNext()) {
    const auto t = m.next();
    if (t.captured(4).isEmpty()) {
      operands.push_back(t.captured(0));
      continue;
    }
    const QString op = t.captured(4);
    auto number = [&](size_t back) { return operands.size() >= back ? operands[operands.size() - back].toDouble() : 0.0; };
    if (op == "BT") {
      a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    } else if (op == "Tf" && operands.size() >= 2) {
      font = operands[operands.size() - 2].mid(1);
    } else if (op == "Tm" && operands.size() >= 6) {
      a = number(6), b = number(5), c = number(4), d = number(3), e = number(2), f = number(1);
    } else if (op == "Td" && operands.size() >= 2) {
      const double tx = number(2), ty = number(1);
      e += tx * a + ty * c;
      f += tx * b + ty * d;
    } else if (op == "Tj" && !operands.empty() && operands.back().startsWith('<')) {
      const QString hex = operands.back().mid(1, operands.back().size() - 2);
      auto found = fonts.find(font);
      for (qsizetype i = 0; i + 4 <= hex.size(); i += 4) {
        const unsigned code = hex.mid(i, 4).toUInt(nullptr, 16);
        std::string text = "?";
        if (found != fonts.end() && found->second.count(code)) text = found->second.at(code);
        if (text == "\t") text = " ";  // Qt's writer maps the blank's glyph to a tab
        glyphs.push_back({text, e, f});
      }
    }
    operands.clear();
  }
  return glyphs;
}

}  // namespace detail

inline document read(const std::string& path) {
  document result;
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return result;
  const auto objects = detail::objects_of(file.readAll());
  static const QRegularExpression kid(QStringLiteral("(\\d+) 0 R"));
  static const QRegularExpression font_entry(QStringLiteral("/(\\w+)\\s+(\\d+) 0 R"));
  for (const auto& [number, pages] : objects) {
    if (!pages.dictionary.contains("/Type /Pages")) continue;
    const QByteArray& dict = pages.dictionary;
    const qsizetype open = dict.indexOf('[', dict.indexOf("/Kids"));
    const QString kids = QString::fromLatin1(dict.mid(open, dict.indexOf(']', open) - open));
    auto each = kid.globalMatch(kids);
    while (each.hasNext()) {
      const int page = each.next().captured(1).toInt();
      if (!objects.count(page)) continue;
      const QByteArray& page_dict = objects.at(page).dictionary;
      std::map<QString, std::map<unsigned, std::string>> fonts;
      const int resources = detail::reference(page_dict, "/Resources");
      if (objects.count(resources)) {
        const QByteArray& res = objects.at(resources).dictionary;
        const qsizetype at = res.indexOf("/Font");
        const QString list = QString::fromLatin1(res.mid(at, res.indexOf(">>", at) - at));
        auto entries = font_entry.globalMatch(list);
        while (entries.hasNext()) {
          const auto entry = entries.next();
          const int font = entry.captured(2).toInt();
          if (!objects.count(font)) continue;
          const int cmap = detail::reference(objects.at(font).dictionary, "/ToUnicode");
          if (objects.count(cmap)) fonts[entry.captured(1)] = detail::unicode_map(objects.at(cmap).stream);
        }
      }
      const int content = detail::reference(page_dict, "/Contents");
      result.pages.push_back(objects.count(content) ? detail::page_glyphs(objects.at(content).stream, fonts)
                                                    : std::vector<glyph>{});
    }
    result.read = true;
    break;
  }
  return result;
}

// The page's glyphs in the order they were written.
inline std::string page_text(const document& doc, size_t page) {
  std::string text;
  if (page < doc.pages.size())
    for (const glyph& g : doc.pages[page]) text += g.text;
  return text;
}

// The first glyph of the first place where `text` stands on the page.
inline std::optional<glyph> find(const document& doc, size_t page, const std::string& text) {
  if (page >= doc.pages.size()) return std::nullopt;
  const auto& glyphs = doc.pages[page];
  for (size_t i = 0; i < glyphs.size(); ++i) {
    std::string run;
    for (size_t j = i; j < glyphs.size() && run.size() < text.size(); ++j) run += glyphs[j].text;
    if (run == text) return glyphs[i];
  }
  return std::nullopt;
}

}  // namespace pdf_text

/*
 * Drives an expat parser behind the reader interface: impl owns the parser, routes its element and
 * character callbacks to the content handler as wide text, and answers every external entity
 * reference with an error. feed() and finish() both go through impl::parse, which splits input
 * into pieces whose lengths fit expat's int. A handler exception is caught inside the C callback,
 * the parser is stopped, and parse() rethrows that exception once XML_Parse returns. Any other
 * failing status becomes a parse_error with 1-based line and column.
 */
#include <expat.h>

#include <algorithm>
#include <exception>
#include <new>
#include <utility>
#include <vector>

#include "platform/text/text.h"
#include "platform/xml/sax.h"
#include "platform/xml/single_byte_encoding.h"

namespace platform::xml {
namespace {

// Lets the unique_ptr release the parser with XML_ParserFree instead of delete.
struct parser_deleter {
  void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};
using parser_ptr = std::unique_ptr<XML_ParserStruct, parser_deleter>;

// expat counts lengths in int; larger pieces go in several calls.
constexpr std::size_t largest_piece = std::size_t{1} << 30;

}  // namespace

class reader::impl {
 public:
  // No encoding is passed, so the document's own declaration or byte order mark decides; a null
  // parser means expat could not allocate.
  explicit impl(content_handler& handler) : handler_(handler), parser_(XML_ParserCreate(nullptr)) {
    if (!parser_) throw std::bad_alloc();
    XML_Parser p = parser_.get();
    // The callbacks recover impl from this pointer; impl lives on the heap behind reader, so its
    // address stays fixed while parsing.
    XML_SetUserData(p, this);
    XML_SetElementHandler(p, &impl::on_start, &impl::on_end);
    XML_SetCharacterDataHandler(p, &impl::on_characters);
    // Encodings expat does not know itself are offered to single_byte_encoding, which accepts only
    // single-byte code pages.
    XML_SetUnknownEncodingHandler(p, &details::single_byte_encoding, nullptr);
    // Parameter entities and the external DTD subset are handed to the external-entity handler
    // too (otherwise expat skips them silently), so every external entity meets the refusal.
    XML_SetParamEntityParsing(p, XML_PARAM_ENTITY_PARSING_ALWAYS);
    XML_SetExternalEntityRefHandler(p, &impl::refuse_external_entity);
  }

  void parse(std::string_view bytes, bool is_final) {
    // A do-while so the empty final piece from finish() still reaches XML_Parse marked as last;
    // for example 2^31 bytes with is_final go in two calls of 2^30, only the second marked last.
    do {
      const std::size_t size = std::min(bytes.size(), largest_piece);
      const bool last = is_final && size == bytes.size();
      const XML_Status status = XML_Parse(parser_.get(), bytes.data(), static_cast<int>(size), last);
      // Checked before the status: a stopped parser also reports failure, and the handler's own
      // exception must win over that abort; exchange clears it so it is thrown once.
      if (handler_failure_) std::rethrow_exception(std::exchange(handler_failure_, nullptr));
      if (status != XML_STATUS_OK) throw_parse_error();
      bytes.remove_prefix(size);
    } while (!bytes.empty());
  }

 private:
  [[noreturn]] void throw_parse_error() const {
    XML_Parser p = parser_.get();
    // expat counts columns from 0, people from 1.
    throw parse_error(XML_GetCurrentLineNumber(p), XML_GetCurrentColumnNumber(p) + 1,
                      XML_ErrorString(XML_GetErrorCode(p)));
  }

  // Runs a handler call; an exception stops the parser and is kept for parse() to rethrow, since
  // it must not unwind through expat's C frames. Nothing more reaches the handler after that.
  template <class call_type>
  void guarded(call_type&& call) noexcept {
    // After the first failure every later callback is dropped, so the handler sees nothing past
    // its own exception.
    if (handler_failure_) return;
    try {
      call();
    } catch (...) {
      handler_failure_ = std::current_exception();
      XML_StopParser(parser_.get(), XML_FALSE);
    }
  }

  static void XMLCALL on_start(void* self, const XML_Char* name, const XML_Char** atts) {
    auto& me = *static_cast<impl*>(self);
    me.guarded([&] {
      attributes list;
      // expat passes attributes as alternating name and value pointers ending in a null name.
      for (; atts[0] != nullptr; atts += 2) list.emplace_back(text::utf8_to_wide(atts[0]), text::utf8_to_wide(atts[1]));
      me.handler_.start_element(text::utf8_to_wide(name), list);
    });
  }

  static void XMLCALL on_end(void* self, const XML_Char* name) {
    auto& me = *static_cast<impl*>(self);
    me.guarded([&] { me.handler_.end_element(text::utf8_to_wide(name)); });
  }

  static void XMLCALL on_characters(void* self, const XML_Char* chunk, int length) {
    auto& me = *static_cast<impl*>(self);
    // The chunk is not null-terminated, so it is converted with its explicit length.
    me.guarded([&] { me.handler_.characters(text::utf8_to_wide(std::string_view(chunk, length))); });
  }

  // Returning an error here makes any reference to an external entity a parse error, so nothing is
  // ever opened.
  static int XMLCALL refuse_external_entity(XML_Parser, const XML_Char*, const XML_Char*, const XML_Char*,
                                            const XML_Char*) {
    return XML_STATUS_ERROR;
  }

  content_handler& handler_;
  parser_ptr parser_;
  std::exception_ptr handler_failure_;
};

reader::reader(content_handler& handler) : impl_(std::make_unique<impl>(handler)) {}
reader::~reader() = default;

void reader::feed(std::string_view bytes) { impl_->parse(bytes, false); }
// An empty final piece tells expat the document ends; a document that never started fails here.
void reader::finish() { impl_->parse({}, true); }

void parse(std::string_view document, content_handler& handler) {
  reader r(handler);
  r.feed(document);
  r.finish();
}

void parse(std::istream& in, content_handler& handler, std::size_t chunk_size) {
  reader r(handler);
  // A chunk_size of 0 becomes 1 so read always has room.
  std::vector<char> buffer(std::max<std::size_t>(chunk_size, 1));
  // The last short read sets the stream's failure state, yet gcount still holds its bytes, so they
  // are fed before the loop ends; a stream that fails at once feeds nothing and finish() then
  // reports an empty document.
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    if (in.gcount() > 0) r.feed(std::string_view(buffer.data(), static_cast<std::size_t>(in.gcount())));
  }
  r.finish();
}

}  // namespace platform::xml

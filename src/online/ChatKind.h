#pragma once

namespace online {

// Whose line a chat line is, which picks its colour and its sound. The client's own notices are Server
// lines by their kind, whatever name a user may send under.
enum class ChatKind {
    Server,
    Own,
    Other,
};

} // namespace online

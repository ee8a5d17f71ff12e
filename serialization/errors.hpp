#pragma once

#include <stdexcept>

namespace Vorel {

// Base of every error raised by the packet framework.
class SerializationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A packet that cannot be written or read: bad markers, short payload, failed decompression.
class PacketError : public SerializationError {
public:
    using SerializationError::SerializationError;
};

// A protocol object that cannot be written or created: missing factory, bad list count.
class ProtocolError : public SerializationError {
public:
    using SerializationError::SerializationError;
};

}  // namespace Vorel

// The root of objects that can be the Sender of an event, and the event type that names a handler.
#pragma once

class TObject {
public:
    virtual ~TObject() = default;
};

// A handler bound to its object, comparable so that assigning the same handler again changes nothing.
struct TNotifyEvent {
    using Method = void (TObject::*)(TObject* Sender);

    TObject* Object = nullptr;
    Method Handler = nullptr;

    template <class C>
    static TNotifyEvent Of(C* object, void (C::*handler)(TObject*))
    {
        return {object, static_cast<Method>(handler)};
    }

    explicit operator bool() const { return Object != nullptr && Handler != nullptr; }
    void operator()(TObject* sender) const { (Object->*Handler)(sender); }
    friend bool operator==(const TNotifyEvent&, const TNotifyEvent&) = default;
};

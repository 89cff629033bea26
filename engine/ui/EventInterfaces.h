/*
 * Declares one interface with a single callback per pointer event; EventSystem finds handlers by
 * interface type and passes the event data by reference, so a handler can change it.
 */
#pragma once

#include "engine/ui/PointerEventData.h"

namespace Motor {

// The pointer events a component takes by implementing the matching interface.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};
// Virtual inheritance gives a component that takes several events a single IEventSystemHandler
// base, so converting to it stays unambiguous.
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
public:
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

} // namespace Motor

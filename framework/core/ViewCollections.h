#pragma once
// Collections of scene components that a context binds from its hierarchy, injected by reference and live.
#include <list>
#include <vector>

namespace Zelmo {

/// Every T under the context, in hierarchy order; a controller may add or remove entries.
template <class T>
class ViewList : public std::vector<T*> {
public:
    using std::vector<T*>::vector;
};

/// Every T under the context at binding time.
template <class T>
class ViewArray : public std::vector<T*> {
public:
    using std::vector<T*>::vector;
};

template <class T>
class ViewLinkedList : public std::list<T*> {
public:
    using std::list<T*>::list;
};

}  // namespace Zelmo

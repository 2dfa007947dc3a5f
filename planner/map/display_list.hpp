#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace corvan::planner {

// Nodes of one kind. A released list joins the free chain and new nodes come from it first,
// so rebuilding a map allocates only when a list grows beyond its largest earlier size.
template <typename T>
class NodePool {
  public:
    struct Node {
        T value{};
        Node* next = nullptr;
    };

    NodePool() = default;
    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;

    Node* take() {
        Node* node = free_;
        if (node != nullptr) {
            free_ = node->next;
        } else {
            nodes_.push_back(std::make_unique<Node>());
            node = nodes_.back().get();
        }
        node->value = T{};
        node->next = nullptr;
        return node;
    }

    // Appends a chain first..last to the free chain.
    void give(Node* first, Node* last) {
        if (first == nullptr) {
            return;
        }
        last->next = free_;
        free_ = first;
    }

    size_t allocated() const { return nodes_.size(); }

  private:
    std::vector<std::unique_ptr<Node>> nodes_;  // every node ever made, deleted with the pool
    Node* free_ = nullptr;
};

// A singly linked list of nodes from a pool, kept in the order added.
template <typename T>
class DisplayList {
  public:
    explicit DisplayList(NodePool<T>& pool) : pool_(&pool) {}
    DisplayList(const DisplayList&) = delete;
    DisplayList& operator=(const DisplayList&) = delete;
    ~DisplayList() { release(); }

    T& add() {
        auto* node = pool_->take();
        if (tail_ == nullptr) {
            head_ = node;
        } else {
            tail_->next = node;
        }
        tail_ = node;
        ++size_;
        return node->value;
    }

    void release() {
        pool_->give(head_, tail_);
        head_ = tail_ = nullptr;
        size_ = 0;
    }

    template <typename F>
    void forEach(F f) const {
        for (const auto* node = head_; node != nullptr; node = node->next) {
            f(node->value);
        }
    }

    size_t size() const { return size_; }

  private:
    using Node = typename NodePool<T>::Node;
    NodePool<T>* pool_;
    Node* head_ = nullptr;
    Node* tail_ = nullptr;
    size_t size_ = 0;
};

}  // namespace corvan::planner

#pragma once
// A NetworkA ad request, made by its builder as the library's requests are. The game asks for ads
// without targeting options, so the builder offers none.
class NetworkAAdRequest {
public:
  class Builder {
  public:
    NetworkAAdRequest Build() const { return NetworkAAdRequest(); }
  };

private:
  NetworkAAdRequest() = default;
};

// Requests to the game server and its replies, free of any socket.
#pragma once

#include <cstddef>
#include <exception>
#include <map>
#include <string>

namespace glintfall {

enum class ApiStatus {
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    Conflict = 409,
    TooLarge = 413,
    InternalError = 500,
};

struct ApiRequest {
    static constexpr std::size_t MaxBodyBytes = std::size_t{1024} * 1024;

    std::string method = "GET";
    /// Decoded and without the query, as in "/api/v1/profile".
    std::string path;
    std::map<std::string, std::string> query;
    /// The value of the "authorization" header.
    std::string authorization;
    std::string body;
};

struct ApiReply {
    ApiStatus status = ApiStatus::Ok;
    /// Always JSON.
    std::string body;
};

/// Thrown by any rule to turn the request down. Whatever the request had changed is rolled back.
class ApiRefusal : public std::exception {
public:
    /// The game looks `code` up as a term, to tell the player what went wrong.
    ApiRefusal(ApiStatus status, const char* code) : _status(status), _code(code) {}

    static ApiRefusal BadRequest() { return {ApiStatus::BadRequest, "bad_request"}; }
    static ApiRefusal NotFound() { return {ApiStatus::NotFound, "not_found"}; }
    static ApiRefusal TooLarge() { return {ApiStatus::TooLarge, "body_too_large"}; }

    const char* what() const noexcept override { return _code; }
    ApiReply Reply() const { return {_status, std::string(R"({"short":")") + _code + R"("})"}; }

private:
    ApiStatus _status;
    const char* _code;
};

}  // namespace glintfall

#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Json.h"
#include "frame/QVConstants.h"
#include "frame/QVSingleton.h"

namespace qv {

class ArenasData;
class BoxPosibilities;
class DailyBonusRewards;
struct GroupParams;
class LeaguesData;
class ProductsData;
class QVAllItemsData;
class QVParams;
class SkillLevelsData;
struct Sprite;

/// The game server's HTTP side: the parameters and catalogue sets by GET, the three credential steps by form POST,
/// and pictures by absolute address. Every operation returns at once; exactly one callback runs later, on the main
/// thread, when the device's HTTP client is polled. A network error, an error status, a body that is not JSON or a
/// record that cannot be read goes to the failure callback (only logged when there is none).
class HTTPAPI : public QVSingleton<HTTPAPI> {
public:
    using FailureHandler = std::function<void(const std::string& error)>;
    template <class T>
    using SuccessHandler = std::function<void(T)>;
    using Fields = std::vector<std::pair<std::string, std::string>>;

    void Params(SuccessHandler<QVParams> onSuccess, FailureHandler onFailure = {});
    void SkillLevels(SuccessHandler<SkillLevelsData> onSuccess, FailureHandler onFailure = {});
    void Arenas(SuccessHandler<ArenasData> onSuccess, FailureHandler onFailure = {});
    void GroupParams(QVConstants::TestGroups group, SuccessHandler<qv::GroupParams> onSuccess,
                     FailureHandler onFailure = {});
    void DBRewards(SuccessHandler<DailyBonusRewards> onSuccess, FailureHandler onFailure = {});
    void BoxPosibilities(SuccessHandler<qv::BoxPosibilities> onSuccess, FailureHandler onFailure = {});
    void Products(SuccessHandler<ProductsData> onSuccess, FailureHandler onFailure = {});
    void Leagues(SuccessHandler<LeaguesData> onSuccess, FailureHandler onFailure = {});
    void Items(SuccessHandler<QVAllItemsData> onSuccess, FailureHandler onFailure = {});

    void PreRegister(SuccessHandler<Json> onSuccess, FailureHandler onFailure = {});
    void Register(const std::string& id, const std::string& nickname, const std::string& token,
                  const std::vector<std::uint8_t>& encToken, const std::string& deviceId, const std::string& idfa,
                  const std::string& country, const std::string& locale, SuccessHandler<Json> onSuccess,
                  FailureHandler onFailure = {});
    void CheckDevice(const std::string& id, const std::string& token, const std::vector<std::uint8_t>& encToken,
                     const std::string& deviceId, const std::string& idfa, SuccessHandler<Json> onSuccess,
                     FailureHandler onFailure = {});

    /// The generic pair behind the endpoints: `parser` turns the parsed body into what `onSuccess` gets.
    template <class T>
    void Get(const std::string& path, std::function<T(const Json&)> parser, SuccessHandler<T> onSuccess,
             FailureHandler onFailure = {}) {
        Request(path, nullptr, Wrap(std::move(parser), std::move(onSuccess)), std::move(onFailure));
    }
    template <class T>
    void Post(const std::string& path, const Fields& fields, std::function<T(const Json&)> parser,
              SuccessHandler<T> onSuccess, FailureHandler onFailure = {}) {
        Request(path, &fields, Wrap(std::move(parser), std::move(onSuccess)), std::move(onFailure));
    }

    /// The widest or tallest picture taken from a download; a larger one is refused before it is decoded.
    static constexpr int MaxPictureSide = 2048;

    /// The picture at an absolute address, cached by address for the whole run; a failed download calls nothing.
    /// Every call for one address gets the same sprite, which lives as long as the service.
    void DownloadSprite(const std::string& address, std::function<void(const Sprite*)> onComplete);
    /// Pictures held by that cache, a texture each.
    int DownloadedSpriteCount() const { return static_cast<int>(_downloadedSprites.size()); }

    /// A path beginning with "http" as it is; any other on the game server: "http://<host>:<port>/<path>".
    static std::string GetURL(const std::string& path);
    /// The bytes as unsigned decimal numbers joined by "," without spaces.
    static std::string BytesText(const std::vector<std::uint8_t>& bytes);

private:
    /// Reads the parsed body, throwing when it cannot use it, and gives what hands the result over. The reading
    /// and the hand-over are apart so that a fault of the caller's callback is not taken for a bad body.
    using Reader = std::function<Callback(const Json&)>;

    template <class T>
    static Reader Wrap(std::function<T(const Json&)> parser, SuccessHandler<T> onSuccess) {
        return [parser = std::move(parser), onSuccess = std::move(onSuccess)](const Json& json) -> Callback {
            auto value = std::make_shared<T>(parser(json));
            return [onSuccess, value] {
                if (onSuccess) onSuccess(std::move(*value));
            };
        };
    }
    void Request(const std::string& path, const Fields* fields, Reader reader, FailureHandler onFailure);

    std::map<std::string, std::shared_ptr<Sprite>> _downloadedSprites;
};

}  // namespace qv

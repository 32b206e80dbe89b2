package com.harvail.zolk.api;

/** What serves the requests made of the platform SDK. */
public interface Backend {
    /**
     * Serves the method of {@link RQPlatform} named by {@code operation}.
     *
     * @return its result, or null for the empty one: false, zero, no text or no notices
     */
    Object request(String operation, Object... arguments);
}
